// Where the desktop host finds its asset folder and keeps its settings file.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The places an asset folder is looked for, in order of preference.
struct AssetSearch {
  std::string flag;         // --assets DIR; must exist when given
  std::string environment;  // $FC_ASSETS; must exist when set
  std::string binaryDir;    // the folder holding the binary
  std::string buildTree;    // the build's own asset folder (compile-time)
};

// The search as this process sees it: --assets value, $FC_ASSETS, the binary's folder and
// the build tree's asset folder.
AssetSearch assetSearchFor(const std::string& flag);

// The folders tried when neither --assets nor $FC_ASSETS is given, in order.
std::vector<std::string> assetCandidates(const AssetSearch& search);

// The asset folder, or nothing with `error` set to one line saying what was tried.
std::optional<std::string> findAssetDir(const AssetSearch& search, std::string& error);

// The user's preference folder: $XDG_CONFIG_HOME/fish-carousel, else
// $HOME/.config/fish-carousel. Empty when neither variable is usable.
std::string defaultPrefsDir();

// The folder of the running binary (from /proc/self/exe); empty when unknown.
std::string binaryDir();
