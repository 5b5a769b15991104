/*
 * Each test writes a brand file, or none, and compares what load_brand returns with the built-in
 * brand. A usable file is laid over the built-in values key by key; one with any fault is dropped
 * as a whole, so the result is never a mixture of good keys from a broken file and defaults.
 */
#include <gtest/gtest.h>

#include "base/build_settings.h"
#include "base/json.h"
#include "brand/brand.h"
#include "support/sandbox.h"
#include "support/test_files.h"

namespace torvyn::test {
namespace {

class Brand : public testing::Test {
protected:
    // Replaces the brand file and reads it at once, so one test can try many texts in turn.
    static BrandConfig load(std::string_view text) {
        write_file(get_brand_path(), text);
        return load_brand();
    }

private:
    // As a member it exists before the test's body runs, and so before load() asks for the brand's
    // path.
    Sandbox sandbox_;
};

TEST_F(Brand, IsTheBuiltInOneWithoutAFile) {
    const BrandConfig brand = load_brand();
    EXPECT_EQ(brand.client_name, "Torvyn Client");
    EXPECT_EQ(brand.website_label, GAME_HOST);
}

TEST_F(Brand, AFileOverridesOnlyTheKeysThatItGives) {
    // Starting from the built-in brand makes the comparison cover the keys that the file leaves
    // out.
    BrandConfig expected = load_embedded_brand();
    expected.app_id = "id";
    expected.studio_name = "";
    expected.client_name = "Kestrune Launcher";
    // Keys are matched with regard to case, so "Client_Name" is an unknown key and is skipped like
    // "y".
    EXPECT_EQ(load(R"({"studio_name": "", "Client_Name": "x", "app_id": "id", "y": [{}],
                       "client_name": "Kestrune Launcher"})"),
              expected);
    // The array form gives the leading fields in their order and leaves the rest built in.
    EXPECT_EQ(load(R"(["id", "", "Kestrune Launcher"])"), expected);
}

TEST_F(Brand, AFileThatIsBrokenAnywhereIsNotUsedAtAll) {
    // In several of these the client name is fine by itself. It must not be taken over when
    // another key, or text after the object, is at fault.
    for (const auto* text : {
             R"({"client_name": "x", "publisher": null})",
             R"({"client_name": "x", "client_name": "x"})",
             R"({"client_name": "x"} {})",
             "{\"client_name\": \"\xFF\"}",
             R"(["1","2","3","4","5","6","7","8","9","10","11","12","13","14","15"])",
             R"({"client_name": "x", "exe_name": "..\\..\\Startup\\x"})",
             R"({"install_folder": "../x"})",
             R"({"studio_name": ".."})",
             R"({"install_folder": "C:"})",
             R"({"client_name": "NUL .txt"})",
             R"({"exe_name": "com1"})",
             R"({"client_name": "Torvyn: Client"})",
             R"({"client_name": "Torvyn\u0007"})",
             R"({"exe_name": "a|b"})",
         }) {
        EXPECT_EQ(load(text), load_embedded_brand()) << text;
    }
}

TEST_F(Brand, IsNotUsedWhenWindowsWouldReadANameAsADeviceOrAFolderAbove) {
    // Sets the chosen member to the value and writes all three names to the file. It returns the
    // loaded brand together with the one expected if the file is accepted, so the caller can check
    // for either outcome.
    const auto load_with = [](std::string BrandConfig::*key, std::string_view value) {
        BrandConfig named = load_embedded_brand();
        named.*key = value;
        const json::Object file{{"exe_name", named.exe_name},
                                {"install_folder", named.install_folder},
                                {"client_name", named.client_name}};
        return std::pair(load(json::write_compact(file)), named);
    };
    for (std::string BrandConfig::*const key :
         {&BrandConfig::exe_name, &BrandConfig::install_folder, &BrandConfig::client_name}) {
        // Windows drops dots and blanks at the end of a name, so names made of nothing else cannot
        // stand for a file of their own.
        for (const std::string_view value :
             {"CONIN$", "CONOUT$", "COM¹", "LPT²", "com³.x", ".", "...", " .", ".. "}) {
            EXPECT_EQ(load_with(key, value).first, load_embedded_brand()) << value;
        }
        // These resemble the refused names but are ordinary ones. They must load, which also shows
        // that the file written by load_with is otherwise acceptable.
        for (const std::string_view value :
             {"Kestrune Launcher", "CONSOLE", "COM10", ".hidden", "Késtrune"}) {
            const auto [loaded, named] = load_with(key, value);
            EXPECT_EQ(loaded, named) << value;
        }
    }
}

} // namespace
} // namespace torvyn::test
