/*
 * Binds each scene class to its theme; PlayScene does the rest.
 */
#include "play/play_area_toy.hpp"

PlayAreaToy::PlayAreaToy() : PlayScene(Theme1()) {}
PlayAreaToy_2::PlayAreaToy_2() : PlayScene(Theme2()) {}
PlayAreaToy_3::PlayAreaToy_3() : PlayScene(Theme3()) {}
