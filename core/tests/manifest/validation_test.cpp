/*
 * Breaks rules in an otherwise valid manifest and checks the message that comes back, where an
 * empty string means that the manifest was accepted. The helpers start from make_manifest(),
 * change one member or add files, and pass the result to validate(). Many limits are tried on both
 * sides, with the largest value allowed and the next one. The last test covers joining manifest
 * paths to a folder and looking them up without regard to letter case.
 */
#include <gtest/gtest.h>

#include "base/build_settings.h"
#include "base/units.h"
#include "manifest/paths.h"
#include "manifest/validation.h"

namespace torvyn {
namespace {

using Texts = std::vector<std::string>;

// 64 lower-case hex digits, the form that a hash must have; the same length in upper case is
// refused below.
const std::string A(64, 'a');
const std::string B(64, 'b');
// Its hash differs from A, which the patch tests give to the file itself. A patch with the file's
// own hash is refused.
const Patch PATCH{.sha256 = B, .size = 1};

// `game` and `platform` stay unset, which is accepted. The launch path matches the listed file
// although its letter case differs, and the file's size of 0 agrees with the unset total.
Manifest make_manifest() {
    return {
        .format = 1,
        .version = "1.0 beta",
        .build = "1.0+a_B-2",
        .launch = "BIN/GAME.EXE",
        .chunk_size = MIB,
        .files = {{.path = "bin/game.exe", .sha256 = A}},
        .manifest_sha256 = A,
        .object_url = "https://objects.test/",
    };
}

/// The message of the rule that the manifest breaks; empty when it is valid.
std::string validate(const Manifest& manifest) {
    const auto result = validate_manifest(manifest, "kestrune", PLATFORM_ID);
    return result ? "" : result.error();
}

// type_identity_t keeps the second argument out of the deduction, so Type comes from the member
// alone and values such as 2, "" or {} convert to it. Otherwise a string member with a literal
// would give two different types and not compile.
template <typename Type>
std::string validate_with(Type Manifest::*member, std::type_identity_t<Type> value) {
    Manifest manifest = make_manifest();
    manifest.*member = std::move(value);
    return validate(manifest);
}

// The files join bin/game.exe from make_manifest(), which can clash with them. The total grows
// with each one, so the rule on the total size stays satisfied.
std::string validate_with_files(const std::vector<FileEntry>& files,
                                std::uint64_t chunk_size = MIB) {
    Manifest manifest = make_manifest();
    manifest.chunk_size = chunk_size;
    for (const FileEntry& file : files) {
        manifest.files.push_back(file);
        manifest.total_size += file.size;
    }
    return validate(manifest);
}

TEST(ManifestValidation, NamesTheRuleThatAKeyBreaks) {
    const std::string other_game = "manifest is for another game or platform";
    const std::string version = "manifest version or build is invalid";
    const std::string chunk_size = "manifest chunk size is invalid";
    const std::string address = "manifest object address is invalid";
    const std::string launch = "manifest launch target is not a launchable file";

    EXPECT_EQ(validate_with(&Manifest::game, "kestrune"), "");
    EXPECT_EQ(validate_with(&Manifest::format, 2), "manifest format 2 is not supported");
    EXPECT_EQ(validate_with(&Manifest::game, "Kestrune"), other_game);
    EXPECT_EQ(validate_with(&Manifest::platform, "linux-x64"), other_game);
    EXPECT_EQ(validate_manifest(make_manifest(), "other", PLATFORM_ID).error(), other_game);
    EXPECT_EQ(validate_with(&Manifest::version, ""), version);
    // A blank is allowed in a version but not in a build. A build may have 64 characters, not 65.
    EXPECT_EQ(validate_with(&Manifest::build, "1.0 beta"), version);
    EXPECT_EQ(validate_with(&Manifest::build, A), "");
    EXPECT_EQ(validate_with(&Manifest::build, A + "a"), version);
    // One byte under 1 MiB and one over 1 GiB. Both ends are valid themselves, as make_manifest()
    // and the patch test use them.
    EXPECT_EQ(validate_with(&Manifest::chunk_size, MIB - 1), chunk_size);
    EXPECT_EQ(validate_with(&Manifest::chunk_size, GIB + 1), chunk_size);
    EXPECT_EQ(validate_with(&Manifest::files, {}), "manifest file list is invalid");
    // The blank entries would break other rules too, but the answer concerns the list, so its
    // length is judged before its entries.
    EXPECT_EQ(validate_with(&Manifest::files, std::vector<FileEntry>(100'001)),
              "manifest file list is invalid");
    EXPECT_EQ(validate_with(&Manifest::manifest_sha256, std::string(64, 'A')),
              "manifest hash is invalid");
    EXPECT_EQ(validate_with(&Manifest::object_url, "http://objects.test/"), address);
    EXPECT_EQ(validate_with(&Manifest::object_url, "https://objects.test"), address);
    EXPECT_EQ(
        validate_with(&Manifest::total_size, 1), "manifest total size does not match its files");
    EXPECT_EQ(validate_with(&Manifest::launch, "game.exe"), launch);

    Manifest no_program = make_manifest();
    // The target is a listed file here, so it is refused for its kind and not because the entry is
    // missing.
    no_program.launch = no_program.files[0].path = "game.bat";
    EXPECT_EQ(validate(no_program), launch);
}

TEST(ManifestValidation, LimitsNotesAndArguments) {
    using Notes = std::vector<NoteSection>;
    const std::string longest(400, 'n');
    // The most that is allowed: 20 sections of 50 items, with 400 characters in a title or an
    // item. The loop goes one past the counts and the title length, and tries a line break.
    EXPECT_EQ(validate_with(&Manifest::notes, Notes(20, {longest, Texts(50, longest)})), "");
    for (const Notes& notes : {Notes(21), Notes{{.title = longest + "n"}},
                               Notes{{.items = Texts(51)}}, Notes{{.items = {"two\nlines"}}}}) {
        EXPECT_EQ(validate_with(&Manifest::notes, notes), "manifest notes are invalid");
    }

    EXPECT_EQ(validate_with(&Manifest::arguments, Texts(64, std::string(512, 'a'))), "");
    // One argument or one character too many is refused, and so is an empty argument. The bytes C2
    // 85 are a control character in UTF-8. The last two hold reserved names, which are found in
    // any letter case and even after a blank within an argument.
    for (const Texts& arguments :
         {Texts(65, "-a"), Texts{""}, Texts{std::string(513, 'a')}, Texts{"\xC2\x85"},
          Texts{"-x -KestruneBuild=1"}, Texts{"-KESTRUNEHANDOVER="}}) {
        EXPECT_EQ(validate_with(&Manifest::arguments, arguments),
                  "manifest launch arguments are invalid");
    }
}

TEST(ManifestValidation, NamesTheFileThatBreaksARule) {
    // Files are given as path, size, hash and chunk hashes. "Bin" clashes with the folder of
    // bin/game.exe. The chunk count is rounded up, so MIB + 1 bytes need 2 hashes. For UINT64_MAX,
    // adding MIB - 1 to round up would wrap round to MIB - 2 and give 0 chunks, which would match
    // the empty list; the file must be refused all the same.
    const std::pair<std::vector<FileEntry>, const char*> cases[] = {
        {{{"../a", 0, A}}, R"(unsafe path "../a")"},
        {{{"a", 0, "../" + A.substr(3)}}, "hash of a is invalid"},
        {{{".Torvyn/installed.json", 0, A}},
         ".Torvyn/installed.json lies in the launcher's own folder"},
        {{{".torvyn", 0, A}}, ".torvyn lies in the launcher's own folder"},
        {{{".torvyn-data/a", 0, A}}, ""},
        {{{"Data/a.pak", 0, A}, {"data/A.PAK", 0, A}}, "data/A.PAK is listed twice"},
        {{{"Bin", 0, A}}, "bin is both a file and a folder"},
        {{{"A", 0, A}, {"a/b/c/d", 0, A}}, "a is both a file and a folder"},
        {{{"a", MIB, A, {B}}, {"b", 2 * MIB, A, {A, B}}, {"c", MIB + 1, A, {A, B}}}, ""},
        {{{"a", MIB, A, {A, B}}}, "chunk hashes of a are invalid"},
        {{{"a", MIB + 1, A}}, "chunk hashes of a are invalid"},
        {{{"a", MIB + 1, A, {A, "b"}}}, "chunk hashes of a are invalid"},
        {{{"a", UINT64_MAX, A}}, "chunk hashes of a are invalid"},
    };
    for (const auto& [files, message] : cases) {
        EXPECT_EQ(validate_with_files(files), message);
    }
}

TEST(ManifestValidation, LimitsPatches) {
    const auto validate_patches = [](std::uint64_t size, const std::vector<Patch>& patches) {
        // As many hashes as the file needs, so that only its patches can be at fault: 16 GiB and
        // one byte give 17.
        const Texts chunks((size + GIB - 1) / GIB, A);
        return validate_with_files({{"a", size, A, chunks, false, patches}}, GIB);
    };
    // A file with patches may have 16 GiB and 4 patches. The size limit does not apply to a file
    // without patches.
    EXPECT_EQ(validate_patches(16 * GIB, std::vector(4, PATCH)), "");
    EXPECT_EQ(validate_patches(20 * GIB, {}), "");
    EXPECT_EQ(validate_patches(16 * GIB + 1, {PATCH}), "patches of a are invalid");
    EXPECT_EQ(validate_patches(1, std::vector(5, PATCH)), "patches of a are invalid");

    // In order: the file's own hash, a malformed hash, a patch that starts from the file's own
    // hash, a `from` that is set but empty, no bytes, more than one chunk without chunk hashes,
    // and 17 GiB, which is too large even with the right 17 hashes.
    const Patch broken[] = {
        {.sha256 = A, .size = 1},
        {.sha256 = "../b", .size = 1},
        {.from = A, .sha256 = B, .size = 1},
        {.from = "", .sha256 = B, .size = 1},
        {.sha256 = B, .size = 0},
        {.sha256 = B, .size = GIB + 1},
        {.sha256 = B, .size = 17 * GIB, .chunks = Texts(17, A)},
    };
    for (const Patch& patch : broken) {
        // The valid patch comes first, so the check has to go on past it.
        EXPECT_EQ(validate_patches(1, {PATCH, patch}), "patches of a are invalid");
    }
}

TEST(ManifestPaths, AreCheckedAtEveryJoinAndMatchedInAnyCase) {
    // native() compares the separators too, which == on paths would treat as equal on Windows.
    EXPECT_EQ(join_manifest_path("games", "Paks/a.pak").value().native(),
              (Path("games") / "Paks" / "a.pak").native());
    EXPECT_EQ(join_manifest_path("games", "../a").error(), R"(unsafe path "../a")");

    const std::vector<FileEntry> rows = {{.path = "Data/A"}, {.path = "data/a"}};
    // Both rows have the key "data/a", and the later one wins. The index points into `rows`, which
    // must therefore outlive it.
    EXPECT_EQ(index_by_path_key(rows).at("data/a"), &rows[1]);
    EXPECT_EQ(collect_path_keys(rows).size(), 1U);
}

} // namespace
} // namespace torvyn
