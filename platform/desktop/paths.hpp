// Where the desktop host looks for its asset folder and keeps its settings file.
#pragma once

#include <string>

#include "platform/runner/asset_search.hpp"

// The search as this process sees it: the --assets value, $FC_ASSETS, the binary's folder
// and the build tree's asset folder.
AssetSearch assetSearchFor(const std::string& flag);

// The user's preference folder: $XDG_CONFIG_HOME/fish-carousel, else
// $HOME/.config/fish-carousel. Empty when neither variable is usable.
std::string defaultPrefsDir();

// The settings file in `flag` (--prefs), or in defaultPrefsDir() when `flag` is empty; the
// folder is created if need be. Empty, reported once, when there is no folder to be had: the
// settings are then kept for this run only.
std::string prepareSettingsFile(const std::string& flag);

// The folder of the running binary (from /proc/self/exe); empty when unknown.
std::string binaryDir();
