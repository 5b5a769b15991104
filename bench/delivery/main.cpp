// Installing, verifying and patching, each beside the command-line tools that do the same work.
// It needs about 7 GiB of disk space while it runs.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include <fmt/format.h>

#include "downloader/file_hash.h"
#include "downloader/install_folder.h"
#include "downloader/patch.h"
#include "harness/measure.h"
#include "harness/report.h"
#include "studio/signer.h"
#include "support/faulty_files.h"
#include "workshop.h"

namespace torvyn::bench {
namespace {

constexpr int ROUNDS = 3;

/// The quickest of several rounds, which is the one that the machine disturbed least.
Cost take_best(const std::function<Cost()>& round) {
    std::vector<Cost> rounds(ROUNDS);
    // Runs the round ROUNDS times, so a round has to restore whatever the next one needs.
    std::ranges::generate(rounds, round);
    // The whole cost of the quickest round is returned, so its peak memory belongs to that same
    // round and is not the lowest of them.
    return std::ranges::min(rounds, {}, &Cost::seconds);
}

/// A command that writes bytes which do not compress, and are the same for the same seed.
std::string random_bytes(std::uint64_t size, int seed) {
    // Encrypting zeros in counter mode yields the bare key stream. The seed, padded to 32
    // hexadecimal digits, is the 128-bit key, so a longer output begins with the bytes of a
    // shorter one with the same seed.
    return fmt::format(
        "head -c {} /dev/zero | openssl enc -aes-128-ctr -K {:032x} -iv {:032x}", size, seed, 0);
}

// Removes the earlier install first, so that nothing can be reused. The sync writes out what is
// still pending on the file system, which would otherwise slow down the measured part.
Cost measure_install(const Workshop& shop, std::uint64_t rate_limit = 0) {
    shop.prepare("rm -rf Kestrune; sync -f .");
    return measure_cost([&] {
        InstallRequest request = shop.make_request();
        request.rate_limit = rate_limit;
        return run_install_task(request).has_value();
    });
}

// The target is a ratio of times: 8 s against 10 s by the tools gives 0.8, which just meets a
// target of 0.8. A target below 1 therefore demands to be quicker than the tools.
void compare(Report& report, std::string_view work, Cost ours, Cost peer, double target) {
    Report::note(work, ours.seconds, "s");
    Report::note(fmt::format("{}, by the tools", work), peer.seconds, "s");
    report.at_most(
        fmt::format("{}, against the tools", work), ours.seconds / peer.seconds, target, "times");
}

// Four files of 512 MiB make the 2 GiB. The last round leaves them installed for bench_verify and
// bench_delta.
void bench_large_install(const Workshop& shop, Report& report) {
    shop.prepare("mkdir release");
    for (int file = 0; file < 4; ++file) {
        shop.prepare(fmt::format("{} > release/{}.exe", random_bytes(512 * MIB, file), file));
    }
    const Manifest manifest = shop.publish();
    // The script takes the first argument as the certificate for curl, and shifts it away to loop
    // over the rest as addresses.
    std::vector<std::string> arguments = {to_text(studio::development_key_path("authority.pem"))};
    for (const FileEntry& file : manifest.files) {
        arguments.push_back(manifest.object_url + file.sha256);
    }

    const Cost peer = take_best([&] {
        // Fetches one object after another and hashes each once it is on disk. An object's address
        // ends in its hash, which becomes the file name, so the part after the last slash finds
        // the file again.
        const Cost cost = shop.measure_script(R"(
            authority=$1; shift; mkdir fetched; cd fetched
            for url; do
                curl --silent --fail --noproxy '*' --cacert "$authority" --remote-name "$url"
                openssl dgst -sha256 "${url##*/}" > /dev/null
            done)",
                                              arguments);
        // The cost is already taken here, so the clean-up is not measured. Without it the next
        // round would find the folder in place and its mkdir would fail.
        shop.prepare("rm -r fetched; sync -f .");
        return cost;
    });
    const Cost ours = take_best([&] { return measure_install(shop); });
    compare(report, "install 2 GiB", ours, peer, 0.8);
    report.at_most("install 2 GiB, peak memory", ours.peak_mib, 64, "MiB");
}

void bench_verify(const Workshop& shop, Report& report) {
    shop.prepare("sync -f .");
    const Cost peer = take_best([&] {
        return shop.measure_script("openssl dgst -sha256 Kestrune/*.exe > /dev/null");
    });
    // Nothing is removed between the rounds, because the installed files are what is verified.
    const Cost ours = take_best([&] {
        return measure_cost([&] {
            InstallRequest request = shop.make_request();
            request.verify = true;
            return run_install_task(request).has_value();
        });
    });
    compare(report, "verify 2 GiB", ours, peer, 1.1);
}

void bench_delta(const Workshop& shop, Report& report) {
    // The new file is the old one with a mebibyte replaced in every 64.
    shop.prepare(R"(
        cp Kestrune/0.exe new
        for at in $(seq 32 64 512); do
            head -c 1M /dev/urandom | dd of=new bs=1M seek=$at conv=notrunc status=none
        done
        zstd -q --long=31 --patch-from=Kestrune/0.exe new -o delta)");
    const Path folder = shop.install_folder();
    const TransferControl control;
    const auto hash = [&](const Path& path) {
        return hash_file(path, control, system_files()).value();
    };
    // The hash of the new file must be taken now, since the rounds below delete that file.
    const FileEntry file{.path = "0.exe", .size = 512 * MIB, .sha256 = hash(shop.folder() / "new")};
    const Patch patch{.from = hash(folder / file.path), .sha256 = hash(shop.folder() / "delta")};

    const Cost peer = take_best([&] {
        // The first round removes the file made above, a later one the file that the round before
        // has rebuilt.
        shop.prepare("rm new; sync -f .");
        return shop.measure_script(R"(
            openssl dgst -sha256 Kestrune/0.exe > /dev/null
            zstd -q -d --long=31 --patch-from=Kestrune/0.exe delta -o new
            openssl dgst -sha256 new > /dev/null)");
    });
    const Cost ours = take_best([&] {
        // Each round starts from a staging folder that holds nothing but the delta, under its hash
        // as the name.
        shop.prepare(fmt::format("rm -rf new {0}; mkdir {0}; cp delta {0}/{1}; sync -f .",
                                 to_text(staging_dir("Kestrune")), patch.sha256));
        return measure_cost([&] {
            return apply_patch({folder, {}, control, {}, {}}, file, patch) == true;
        });
    });
    compare(report, "rebuild 512 MiB", ours, peer, 0.8);
    // Memory is compared by difference and not by ratio: 300 MiB against 250 by the tools gives
    // 50, within the 64 allowed.
    report.at_most(
        "rebuild 512 MiB, peak above the tools'", ours.peak_mib - peer.peak_mib, 64, "MiB");
}

Cost measure_small_files(const Workshop& shop, std::uint64_t count) {
    // Cuts the stream into exactly count files of 4 KiB. Five digits in the suffix leave room for
    // the 20,000.
    shop.prepare(fmt::format(
        "mkdir release; cd release; {} | split -b 4K -a 5 -d --additional-suffix=.exe",
        random_bytes(count * 4 * KIB, 5)));
    shop.publish();
    return take_best([&] { return measure_install(shop); });
}

void bench_small_files(const Workshop& shop, Report& report) {
    const Cost few = measure_small_files(shop, 2'000);
    // The larger set comes last, as bench_unchanged_check needs its 20,000 files installed.
    const Cost many = measure_small_files(shop, 20'000);
    Report::note("install 2,000 files", few.seconds, "s");
    Report::note("install 20,000 files", many.seconds, "s");
    // Ten times the files may take twelve times as long, so the time for one file may grow by a
    // fifth at most.
    report.at_most("20,000 files against 2,000", many.seconds / few.seconds, 12, "times");
}

void bench_unchanged_check(const Workshop& shop, Report& report) {
    int opened = 0;
    test::FaultyFiles files;
    files.hook = [&](std::string_view operation, const Path& path) {
        // The installed files end in .exe, so opening one to look at its content is counted, while
        // opening the installer's own records is not.
        if (operation == "open" && path.extension() == ".exe") ++opened;
        return IoResult<void>();
    };
    const double seconds = measure_seconds([&] {
        run_install_task(shop.make_request(), {.files = files}).value();
    });
    Report::note("check 20,000 unchanged files", seconds, "s");
    report.at_most("check 20,000 unchanged files, opened", opened, 0, "files");
}

void bench_rate_limit(const Workshop& shop, Report& report) {
    constexpr std::uint64_t limit = 20'000'000;
    // Ten seconds' worth of data, 200 MB, so that the time for starting and finishing weighs
    // little against the limit.
    constexpr std::uint64_t size = 10 * limit;
    shop.prepare(fmt::format("mkdir release; {} > release/game.exe", random_bytes(size, 6)));
    shop.publish();
    const double rate = size / measure_install(shop, limit).seconds;
    Report::note("install limited to 20 MB/s", rate / 1e6, "MB/s");
    // A rate of 19 MB/s gives |19 / 20 - 1| * 100 = 5 %, just within the bound. The absolute value
    // makes an install that exceeds the limit fail as well.
    report.at_most(
        "install limited to 20 MB/s, deviation", std::abs(rate / limit - 1) * 100, 5, "%");
}

/// Ends the install on the spot as it begins to place the files, when they all wait in staging.
void kill_as_placing_begins(const Workshop& shop) {
    // _Exit ends the whole process without running destructors, so the install has to run in a
    // child for the bench itself to go on. Whatever staging holds at that moment stays as it is.
    measure_in_child([&] {
        test::FaultyFiles files;
        files.hook = [](std::string_view operation, const Path& path) {
            if (operation == "open" && path.filename() == "installed.json.partial") {
                std::_Exit(EXIT_SUCCESS);
            }
            return IoResult<void>();
        };
        run_install_task(shop.make_request(), {.files = files}).ignore();
        // Reached only if the install returned without opening that file. The false then reports
        // failure, as it does in the other measured functions.
        return false;
    });
}

// Installs one version, publishes a second with different bytes, kills the update to it and then
// resumes. The fetches are counted before and after the resume, and their difference is what the
// resume asked for again.
void bench_interrupted_update(const Workshop& shop, Report& report) {
    const auto publish_files = [&](int seed) {
        shop.prepare(fmt::format(
            "mkdir release; cd release; {} | split -b 10K -a 4 -d --additional-suffix=.exe",
            random_bytes(4'000 * 10 * KIB, seed)));
        return shop.publish();
    };
    publish_files(7);
    // Run for its effect, which is to leave the first version in place; the cost is not used.
    measure_install(shop);
    const Manifest update = publish_files(8);
    kill_as_placing_begins(shop);

    // Has to be read between the kill and the resume. Its bytes are what the killed update
    // fetched, which for 4,000 files of 10 KiB is about 41 MB.
    const Fetches before = shop.count_fetches(update);
    const Cost resume = measure_cost([&] {
        return run_install_task(shop.make_request()).has_value();
    });
    const Fetches after = shop.count_fetches(update);
    Report::note("update of 4,000 files killed as it places, fetched",
                 static_cast<double>(before.bytes) / 1e6, "MB");
    Report::note("its resume", resume.seconds, "s");
    Report::note(
        "its resume, fetched again", static_cast<double>(after.bytes - before.bytes) / 1e6, "MB");
    report.at_most("its resume, objects requested again",
                   static_cast<double>(after.requests - before.requests), 0, "requests");
}

/// How many of the objects that an install placed were read again after their proof: a file whose
/// number does not show it to be the proved one is proved again by its bytes. An object that
/// travelled whole was proved as it was written, a chunked one by its final hash, and a shared one
/// is read once more for each copy.
std::size_t count_objects_read_twice(const Manifest& manifest, const Path& folder,
                                     const std::map<Path, std::uint64_t>& bytes_read) {
    // Files with the same hash share one object, and users counts them. The keys are views into
    // the manifest's strings, so the manifest must outlive both maps.
    std::map<std::string_view, const FileEntry*> objects;
    std::map<std::string_view, std::uint64_t> users;
    for (const FileEntry& file : manifest.files) {
        objects[file.sha256] = &file;
        ++users[file.sha256];
    }
    std::size_t read_twice = 0;
    for (const auto& [sha256, file] : objects) {
        // An empty file has nothing to read, and its size would be a divisor of zero below.
        if (file->size == 0) continue;
        const auto found = bytes_read.find(object_path(folder, sha256));
        // Whole passes over the object: the division rounds down, so 15 KiB read from a file of 10
        // KiB counts as one.
        const std::uint64_t reads = found == bytes_read.end() ? 0 : found->second / file->size;
        const std::uint64_t proofs = (file->size > manifest.chunk_size ? 0 : 1) + reads;
        // An object with one user may have one proof. Sent whole and never read it has 1 + 0 and
        // passes; read once it has 1 + 1 = 2 and counts. Two files that share an object allow one
        // read for the copy: 1 + 1 = 2 is below 3.
        if (proofs >= users[sha256] + 1) ++read_twice;
    }
    return read_twice;
}

void bench_staged_reads(const Workshop& shop, Report& report) {
    // One large file, many small ones and two with the same content. 2 MiB in pieces of 10 KiB
    // makes 205 files, the last of them 8 KiB, so three digits are enough.
    shop.prepare(fmt::format("mkdir release; cd release; {} > game.exe; {} | split -b 10K -a 3 -d "
                             "--additional-suffix=.pak; echo twins > twin1; echo twins > twin2",
                             random_bytes(40 * MIB, 9), random_bytes(2 * MIB, 10)));
    const Manifest manifest = shop.publish();
    const auto count = [&](test::Numbering numbering) {
        shop.prepare("rm -rf Kestrune");
        test::FaultyFiles files;
        files.numbering = numbering;
        run_install_task(shop.make_request(), {.files = files}).value();
        return count_objects_read_twice(manifest, shop.install_folder(), files.bytes_read.get());
    };
    // With lasting numbers no object may be read twice. With numbers that change at each opening a
    // second proof by the bytes is to be expected, so that count is only noted.
    report.at_most(
        "install, staged objects read twice", count(test::Numbering::Lasting), 0, "objects");
    Report::note("install, staged objects read twice, numbers that change",
                 count(test::Numbering::ByOpening), "objects");
}

int run() {
    const Workshop shop;
    Report report;
    // Each works on what the one before has installed.
    bench_large_install(shop, report);
    // This and bench_delta need the 512 MiB files of the large install, so they must run before
    // bench_small_files replaces them. bench_unchanged_check in turn must follow the 20,000 files
    // directly.
    bench_verify(shop, report);
    bench_delta(shop, report);
    bench_small_files(shop, report);
    bench_unchanged_check(shop, report);
    bench_rate_limit(shop, report);
    bench_interrupted_update(shop, report);
    bench_staged_reads(shop, report);
    return report.exit_code();
}

} // namespace
} // namespace torvyn::bench

int main() {
    return torvyn::bench::run_measurements(torvyn::bench::run);
}
