#pragma once

#include "views/common.h"

namespace torvyn {

// The groups of each section of the Settings page.
Elements view_general_settings(const AppState& state, const PaletteColors& colors);
Elements view_download_settings(const AppState& state, const PaletteColors& colors);
Elements view_appearance_settings(const AppState& state, const PaletteColors& colors);
Elements view_account_settings(const AppState& state, const PaletteColors& colors);
Elements view_about_settings(const AppState& state, const PaletteColors& colors);

} // namespace torvyn
