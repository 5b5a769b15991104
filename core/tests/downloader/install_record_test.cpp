/*
 * Pins down the install record: its exact text, which damaged or altered texts still count as
 * readable or finished, and how a new record replaces the old one. Edits are made to the one
 * expected text, and failures are injected through `files` while `machine` carries the faulty disk
 * into the write.
 */
#include "downloader/install_record.h"

#include "base/text.h"
#include "delivery.h"

namespace torvyn::test {
namespace {

using InstallRecord = InstallFolderTest;

const Installed RECORD{
    .version = "1.0 é",
    .build = "b1",
    .launch = "game.exe",
    .complete = true,
    .files = {{.path = "game.exe", .size = 4, .sha256 = "ab", .modified = 17}},
};

constexpr std::string_view RECORD_TEXT = R"({
  "version": "1.0 é",
  "build": "b1",
  "launch": "game.exe",
  "arguments": null,
  "complete": true,
  "files": [
    {
      "path": "game.exe",
      "size": 4,
      "sha256": "ab",
      "modified": 17
    }
  ]
})";

TEST_F(InstallRecord, IsWrittenInItsExactFormAndReadBack) {
    EXPECT_FALSE(read_installed(folder));
    ASSERT_TRUE(write_installed(folder, RECORD));
    // The whole tree is compared, so a temporary file left beside the record would fail this too.
    EXPECT_EQ(read_tree(folder), (Tree{{".torvyn/installed.json", std::string(RECORD_TEXT)}}));
    EXPECT_EQ(read_complete_installed(folder), RECORD);
}

TEST_F(InstallRecord, TellsUnreadableUnfinishedAndFinishedApart) {
    // Each row changes one spot of the expected text. An unknown field and a missing "arguments"
    // are tolerated, and an empty build leaves the record readable but not finished. A wrong type,
    // a negative size, a missing field or a second "build" key makes it unreadable.
    const struct {
        std::string_view from;
        std::string_view to;
        bool readable;
        bool finished;
    } edits[] = {
        {R"("arguments": null)", R"("comment": 1.5)", true, true},
        {"true", "false", true, false},
        {R"("b1")", R"("")", true, false},
        {"true", R"("true")", false, false},
        {": 4", ": -1", false, false},
        {"modified", "changed", false, false},
        {R"("arguments": null)", R"("build": "b1")", false, false},
    };
    for (const auto& [from, to, readable, finished] : edits) {
        write_file(record_path(folder), replace_all(RECORD_TEXT, from, to));
        EXPECT_EQ(read_installed(folder).has_value(), readable) << to;
        EXPECT_EQ(read_complete_installed(folder).has_value(), finished) << to;
    }
}

TEST_F(InstallRecord, TakesTheOldOnesPlaceOnlyOnceItIsOnTheDisk) {
    write_file(record_path(folder), "old");
    // The flush fails before the new bytes may take the record's name, so the old text must still
    // stand there.
    files.fail_always("flush", IoErrorKind::DiskFull);
    EXPECT_EQ(kind_of(write_installed(folder, RECORD, machine)), Kind::DiskFull);
    EXPECT_EQ(read_file(record_path(folder)), "old");
}

TEST_F(InstallRecord, WaitsOutALockButNoOtherFailure) {
    const struct {
        // Waits double from 100 ms. Five refused moves cost five waits, 3100 ms together, and the
        // sixth attempt succeeds; a sixth refusal ends the write without another wait.
        IoErrorKind error;
        int failures;
        std::vector<Duration> waits;
        std::optional<Kind> result;
    } cases[] = {
        {IoErrorKind::SharingViolation, 3, {100ms, 200ms, 400ms}, std::nullopt},
        {IoErrorKind::AccessDenied, 5, {100ms, 200ms, 400ms, 800ms, 1600ms}, std::nullopt},
        {IoErrorKind::AccessDenied, 6, {100ms, 200ms, 400ms, 800ms, 1600ms}, Kind::Io},
        {IoErrorKind::NotFound, 1, {}, Kind::Io},
        {IoErrorKind::DiskFull, 1, {}, Kind::DiskFull},
    };
    for (const auto& row : cases) {
        write_file(record_path(folder), "old");
        waits.set({});
        // `left` belongs to the hook and lasts across calls. It is counted down only for moves,
        // because the test of the operation comes first.
        files.hook = [&, left = row.failures](std::string_view operation, const Path&) mutable {
            return operation == "move" && left-- > 0 ? fault(row.error) : IoResult<void>();
        };
        EXPECT_EQ(kind_of(write_installed(folder, RECORD, machine)), row.result);
        EXPECT_EQ(waits.get(), row.waits);
        EXPECT_EQ(read_file(record_path(folder)), row.result ? "old" : RECORD_TEXT);
    }
}

} // namespace
} // namespace torvyn::test
