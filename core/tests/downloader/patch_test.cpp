/*
 * Checks how a patch is chosen, how its base is found and how its stream becomes the staged file.
 * The decoding tests share one path: apply stages a stream under its own digest, lists the wanted
 * content as the target and runs apply_patch, which answers true, false for a patch that does not
 * fit, or an error. The staging folder then shows what was left behind.
 */
#include "downloader/patch.h"

#include <fmt/core.h>
#include <zstd.h>

#include "base/digest.h"
#include "base/signature.h"
#include "delivery.h"
#include "downloader/patch_choice.h"
#include "downloader/place.h"
#include "support/machine.h"

namespace torvyn::test {
namespace {

// The bound covers the worst case, so one call has room enough; the second resize cuts the buffer
// to the bytes written.
std::string compress(std::string_view bytes) {
    std::string stream(ZSTD_compressBound(bytes.size()), '\0');
    stream.resize(ZSTD_compress(stream.data(), stream.size(), bytes.data(), bytes.size(), 1));
    return stream;
}

// The text must stay the same to the byte, since LINES_DELTA was made against it.
std::string make_numbered_lines() {
    std::string text;
    for (int number = 0; number < 20'000; ++number) {
        text += fmt::format("line {}\n", number);
    }
    return text;
}

const std::string OLD_LINES = make_numbered_lines();
// Must follow OLD_LINES: globals of one source file are initialised in the order they are written.
const std::string NEW_LINES = make_edited(OLD_LINES);
/// Made by `zstd -19 --long=31 --patch-from=OLD_LINES NEW_LINES`.
const std::string LINES_DELTA =
    decode_base64("KLUv/aT6LwMApAAAOGxlZGl0ZWQCAPon2Cv/sv9lHq9VAAAAAQD3L/0v8wgEnQREsw==").value();

class Patches : public InstallFolderTest {
protected:
    /// Stages the stream as a patch for "a.pak" and applies it.
    DownloadResult<bool> apply(std::string_view stream, std::string_view expected,
                               const BaseHash& from = {}) {
        // Digest and size are taken from the stream itself, so a broken stream still matches its
        // own record and has to be caught when it is decoded.
        const Patch patch{.from = from, .sha256 = hash_bytes(stream), .size = stream.size()};
        remove_staging(folder);
        write_file(object_path(folder, patch.sha256), stream);
        write_file(sidecar_path(object_path(folder, patch.sha256)), "0\n");
        list_files({{"a.pak", std::string(expected)}});
        return apply_patch(pass(), manifest.files[0], patch);
    }

    Tree read_staging() const { return read_tree(staging_dir(folder)); }
};

// A patch counts when it needs no base or the given one, and when it is smaller than the file. For
// base "old" two patches of 300 tie and the earlier wins; at a file size of 300 none of them saves
// a byte.
TEST(PatchChoice, TakesTheEarliestOfTheSmallestUsable) {
    FileEntry file{
        .size = 600, .patches = {{.size = 500}, {.from = "old", .size = 300}, {.size = 300}}};
    EXPECT_EQ(choose_patch(file, "old"), &file.patches[1]);
    EXPECT_EQ(choose_patch(file, "other"), &file.patches[2]);
    EXPECT_EQ(choose_patch(file, std::nullopt), &file.patches[2]);
    file.size = 300;
    EXPECT_EQ(choose_patch(file, "old"), nullptr);
}

// "Same" matches "same" despite the case and costs nothing, b takes its patch of 20, c has no
// installed base and costs its full 300, and its twin shares that digest: 20 + 300 = 320.
TEST(PatchChoice, EstimatesAnUpdateFromTheRecord) {
    const Installed installed{
        .files = {{.path = "Same", .sha256 = "s"}, {.path = "b", .sha256 = "old"}}};
    const Manifest manifest{
        .files = {
            {.path = "same", .size = 1, .sha256 = "s"},
            {.path = "b", .size = 900, .sha256 = "new", .patches = {{"old", "p", 20}}},
            {.path = "c", .size = 300, .sha256 = "c", .patches = {{"old", "q", 1}}},
            {.path = "twin of c", .size = 300, .sha256 = "c"},
        }};
    EXPECT_EQ(estimate_download_size(installed, manifest), 320);
}

// Both contents have five bytes, so placing records the digest of "first" while the disk holds
// "other". That tells a base taken from the record apart from one hashed on the disk.
TEST_F(Patches, FindTheirBaseInTheRecordOrOnTheDisk) {
    list_files({{"a.pak", "first"}});
    write_file(folder / "a.pak", "other");
    ASSERT_TRUE(place_files(pass(), {}));
    const InstalledIndex index(folder, files);
    FileEntry file{.path = "a.pak", .patches = {{}}};
    const auto find_base = [&] { return base_file_hash(pass(), file, index).value(); };

    EXPECT_EQ(find_base(), std::nullopt);
    file.patches.push_back({.from = "some base"});
    EXPECT_EQ(find_base(), hash_bytes("first"));
    // The time no longer matches the record, so the file itself is hashed.
    set_modified_time(folder / "a.pak", 1000);
    EXPECT_EQ(find_base(), hash_bytes("other"));
    ASSERT_TRUE(files.open(folder / "a.pak", OpenMode::Write).value()->resize(2 * GIB + 1));
    EXPECT_EQ(find_base(), std::nullopt);
}

TEST_F(Patches, DecodeWholeHoweverFarTheyExpand) {
    const std::string contents[] = {
        "tiny",
        std::string(4 * MIB, 'a'),
        std::string(5 * MIB + 1, 'a'),
        make_random_bytes(2 * MIB + 7),
    };
    for (const std::string& bytes : contents) {
        EXPECT_EQ(apply(compress(bytes), bytes), true) << bytes.size();
        EXPECT_TRUE(read_staging() == (Tree{{hash_bytes(bytes), bytes}})) << bytes.size();
    }
}

TEST_F(Patches, MadeByTheZstdCommandApplyToTheirBaseOnly) {
    EXPECT_EQ(apply(LINES_DELTA, NEW_LINES, hash_bytes(OLD_LINES)), false);

    write_file(folder / "a.pak", OLD_LINES);
    EXPECT_EQ(apply(LINES_DELTA, NEW_LINES, hash_bytes(OLD_LINES)), true);
    EXPECT_TRUE(read_staging() == (Tree{{hash_bytes(NEW_LINES), NEW_LINES}}));

    // The disk still holds OLD_LINES, but the patch names another base.
    EXPECT_EQ(apply(LINES_DELTA, NEW_LINES, hash_bytes("another base")), false);
    EXPECT_TRUE(read_staging().empty());
}

TEST_F(Patches, ThatDoNotGiveTheFileLeaveNothingBehind) {
    const std::string bytes(2 * MIB, 'a');
    const std::string good = compress(bytes);
    // In order: no stream at all, one byte too many, one byte too few, altered content, and a good
    // frame followed by junk or by the start of a second frame.
    const std::string streams[] = {
        "no Zstandard stream",        compress(bytes + "a"),   compress(bytes.substr(1)),
        compress(make_edited(bytes)), good + "trailing bytes", good + good.substr(0, 5),
    };
    for (int row = 0; const std::string& stream : streams) {
        EXPECT_EQ(apply(stream, bytes), false) << row;
        EXPECT_TRUE(read_staging().empty()) << row++;
    }
}

// A full disk or a pause says nothing against the patch, so its object stays for a later try.
TEST_F(Patches, StayWhenTheDiskFillsOrThePlayerPauses) {
    const Path object = object_path(folder, hash_bytes(LINES_DELTA));
    write_file(folder / "a.pak", OLD_LINES);
    files.fail_always("write", IoErrorKind::DiskFull);
    EXPECT_EQ(kind_of(apply(LINES_DELTA, NEW_LINES, hash_bytes(OLD_LINES))), Kind::DiskFull);
    EXPECT_TRUE(files.exists(object));

    control->pause();
    EXPECT_EQ(kind_of(apply(LINES_DELTA, NEW_LINES, hash_bytes(OLD_LINES))), Kind::Paused);
    EXPECT_TRUE(files.exists(object));
}

} // namespace
} // namespace torvyn::test
