#include "theme/palette.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "platform/folders.h"
#include "support/sandbox.h"
#include "support/test_files.h"

namespace torvyn {

extern const std::string_view VASHEL_THEME;

namespace {

using toolkit::Color;

Palette load_custom_theme(std::string_view text) {
    test::write_file(get_config_dir() / "themes" / "custom.json", text);
    return load_theme("custom");
}

TEST(ParseHexColor, TakesExactlySixDigits) {
    constexpr Color fallback{0.1F, 0.2F, 0.3F, 0.4F};
    for (const char* text : {"#FD822B", " #fd822b\u00A0", "##FD822B", "FD822B"}) {
        EXPECT_EQ(parse_hex_color(text, fallback), Color::rgb(0xFD822B)) << text;
    }
    for (const char* text : {"", "#FD822", "#FD822B0", "#FD822G", "#FD82é", "-D822B", "# FD822B"}) {
        EXPECT_EQ(parse_hex_color(text, fallback), fallback) << text;
    }
}

TEST(LoadTheme, KnowsThreeThemesByTheirExactIds) {
    EXPECT_EQ(load_theme("obsidian").colors.ink_950, Color::rgb(0x08080A));
    EXPECT_EQ(load_theme("crimson").colors.primary, Color::rgb(0xC91C36));
    EXPECT_EQ(load_theme("vashel").colors.gold, Color::rgb(0xB8893E));
    EXPECT_EQ(load_theme("Crimson").name, "Torvyn Obsidian");
}

TEST(LoadTheme, LetsOnlyAValidAccentReplaceTheMark) {
    const PaletteColors blue = load_theme("obsidian", "#5B9BD5").colors;
    EXPECT_EQ(blue.mark, Color::rgb(0x5B9BD5));
    EXPECT_EQ(blue.accent, Color::rgb(0xD02A42));
    EXPECT_EQ(load_theme("obsidian", "blue").colors.mark, Color::rgb(0xFD822B));
}

TEST(CustomTheme, LosesOnlyTheRoleWhoseColourIsInvalid) {
    const test::Sandbox sandbox;
    std::string text = replace_all(VASHEL_THEME, "#C4BBA9", "beige");
    text = replace_all(text, R"("id": "vashel")", R"("id": "mine", "extra": [1])");

    const Palette palette = load_custom_theme(text);
    EXPECT_EQ(palette.id, "mine");
    EXPECT_EQ(palette.colors.text_muted, Color::rgb(0xBEB9AF));
    EXPECT_EQ(palette.colors.text_dim, Color::rgb(0x8D8576));
}

TEST(CustomTheme, GivesObsidianWhenItsFileIsMissingOrBroken) {
    const test::Sandbox sandbox;
    EXPECT_EQ(load_theme("custom").id, "obsidian");

    const std::string whole(VASHEL_THEME);
    const std::string broken_files[] = {
        "",
        whole.substr(0, whole.size() / 2),
        whole + "x",
        "\xEF\xBB\xBF" + whole,
        replace_all(whole, "Dusk", "\xFF"),
        replace_all(whole, R"("game")", R"("other")"),
        replace_all(whole, R"("#C4BBA9")", "7"),
        replace_all(whole, R"("ok":)", R"("ok": "#000000", "ok":)"),
        std::string(100'000, '['),
    };
    for (const std::string& text : broken_files) {
        EXPECT_EQ(load_custom_theme(text).id, "obsidian") << text.substr(0, 900);
    }
}

TEST(FadePalette, FadesRolesAndFixedColoursAlike) {
    const PaletteColors colors = load_theme("obsidian").colors;
    const PaletteColors faded = fade_palette(fade_palette(colors, 0.5F), 0.5F);
    EXPECT_EQ(faded.ink_950, colors.ink_950.with_alpha(0.25F));
    EXPECT_EQ(faded.gold, colors.gold.with_alpha(0.25F));
    EXPECT_EQ(faded.fixed(BONE, 0.5F), BONE.with_alpha(0.125F));

    EXPECT_EQ(fade_palette(colors, 0.9995F).opacity, 1);
    EXPECT_EQ(fade_palette(colors, 3).text.alpha, 1);
    EXPECT_EQ(fade_palette(colors, -2).text.alpha, 0);
}

} // namespace
} // namespace torvyn
