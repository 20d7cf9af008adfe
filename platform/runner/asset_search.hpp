// Where a run finds its asset folder: the places a host names, tried in a fixed order.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The places an asset folder is looked for, in order of preference; any may be empty.
struct AssetSearch {
  std::string flag;         // named by the user (--assets DIR); must exist when given
  std::string environment;  // named by the environment ($FC_ASSETS); must exist when set
  std::string binaryDir;    // the folder holding the binary
  std::string buildTree;    // the build's own asset folder (compile-time)
};

// The folders tried when neither the flag nor the environment names one, in order.
std::vector<std::string> assetCandidates(const AssetSearch& search);

// The asset folder, or nothing with `error` set to one line saying what was tried.
std::optional<std::string> findAssetDir(const AssetSearch& search, std::string& error);
