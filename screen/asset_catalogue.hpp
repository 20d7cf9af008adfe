// Every asset file the game names, with each picture's canvas size in pixels.
// The game, the generators' checks and the asset tests all read this one list.
#pragma once

#include <iterator>
#include <string_view>

namespace assets {

// One picture file: exact (case-sensitive) name and canvas size at 1x design size.
struct PictureEntry {
  const char* name;
  int width, height;
};

// One sound file and the length range it must have, in seconds.
struct SoundEntry {
  const char* name;
  double minSeconds, maxSeconds;
};

// All 137 pictures: 63 single files, 12 dish variants, 48 fish pictures, 14 of the gate.
inline constexpr PictureEntry kPictures[] = {
    // Play scenes.
    {"Play_Background.png", 640, 1136},
    {"Play_BackgroundDownSide.png", 640, 1136},
    {"Thame1.png", 640, 132},
    {"Thame2.png", 640, 132},
    {"Thame3.png", 640, 132},
    {"Thame1_Fishing.png", 130, 66},
    {"Thame2_fishing.png", 130, 66},
    {"Thame3_fishing.png", 130, 66},
    {"Thame1_timer.png", 180, 66},
    {"Thame2_timer.png", 180, 66},
    {"Thame3_timer.png", 180, 66},
    {"Next_BT.png", 84, 84},
    {"Dish1_1.png", 600, 520},
    {"Dish1_2.png", 600, 520},
    {"Dish1_3.png", 600, 520},
    {"Dish2_Down_1.png", 620, 500},
    {"Dish2_Down_2.png", 620, 500},
    {"Dish2_Down_3.png", 620, 500},
    {"Dish2_Up_1.png", 440, 340},
    {"Dish2_Up_2.png", 440, 340},
    {"Dish2_Up_3.png", 440, 340},
    {"Dish3_1.png", 640, 540},
    {"Dish3_2.png", 640, 540},
    {"Dish3_3.png", 640, 540},
    {"Fishing_Dish1_1.png", 104, 80},
    {"Fishing_Dish2_1.png", 120, 94},
    {"Fishing_Dish2_1_1_1.png", 86, 82},
    {"Fishing_Dish3_1.png", 84, 61},
    {"1Toy_Fish2.png", 112, 132},
    {"2Toy_Fish2.png", 112, 132},
    {"3Toy_Fish2.png", 112, 132},
    {"4Toy_Fish2.png", 112, 132},
    {"5Toy_Fish2.png", 112, 132},
    {"6Toy_Fish2.png", 112, 132},
    {"7Toy_Fish2.png", 112, 132},
    {"8Toy_Fish2.png", 112, 132},
    {"1Toy_Fish2eye.png", 112, 132},
    {"2Toy_Fish2eye.png", 112, 132},
    {"3Toy_Fish2eye.png", 112, 132},
    {"4Toy_Fish2eye.png", 112, 132},
    {"5Toy_Fish2eye.png", 112, 132},
    {"6Toy_Fish2eye.png", 112, 132},
    {"7Toy_Fish2eye.png", 112, 132},
    {"8Toy_Fish2eye.png", 112, 132},
    {"1Toy_Fish.png", 112, 132},
    {"2Toy_Fish.png", 112, 132},
    {"3Toy_Fish.png", 112, 132},
    {"4Toy_Fish.png", 112, 132},
    {"5Toy_Fish.png", 112, 132},
    {"6Toy_Fish.png", 112, 132},
    {"7Toy_Fish.png", 112, 132},
    {"8Toy_Fish.png", 112, 132},
    {"1Toy_Fish_eye.png", 112, 132},
    {"2Toy_Fish_eye.png", 112, 132},
    {"3Toy_Fish_eye.png", 112, 132},
    {"4Toy_Fish_eye.png", 112, 132},
    {"5Toy_Fish_eye.png", 112, 132},
    {"6Toy_Fish_eye.png", 112, 132},
    {"7Toy_Fish_eye.png", 112, 132},
    {"8Toy_Fish_eye.png", 112, 132},
    {"1Toy_Fish3.png", 112, 132},
    {"2Toy_Fish3.png", 112, 132},
    {"3Toy_Fish3.png", 112, 132},
    {"4Toy_Fish3.png", 112, 132},
    {"5Toy_Fish3.png", 112, 132},
    {"6Toy_Fish3.png", 112, 132},
    {"7Toy_Fish3.png", 112, 132},
    {"8Toy_Fish3.png", 112, 132},
    {"1Toy_Fish3eye.png", 112, 132},
    {"2Toy_Fish3eye.png", 112, 132},
    {"3Toy_Fish3eye.png", 112, 132},
    {"4Toy_Fish3eye.png", 112, 132},
    {"5Toy_Fish3eye.png", 112, 132},
    {"6Toy_Fish3eye.png", 112, 132},
    {"7Toy_Fish3eye.png", 112, 132},
    {"8Toy_Fish3eye.png", 112, 132},
    {"Fishing_Hook.png", 300, 157},
    {"Line_Level2.png", 4, 704},
    {"Fishing_Hook1.png", 24, 33},
    {"Net2.png", 420, 180},
    {"Net1.png", 420, 180},
    {"Nett_Dummy.png", 170, 120},
    {"AlertBlack.png", 640, 1136},
    {"Alert2.png", 640, 680},
    {"Alert1.png", 640, 680},
    {"Star2.png", 120, 115},
    {"Star3.png", 140, 134},
    {"Star1.png", 120, 115},
    {"BT_Home1.png", 130, 130},
    {"BT_Restor2.png", 130, 130},
    {"BT_Next3.png", 130, 130},
    {"BT_setting.png", 84, 84},
    {"BT_On_Music.png", 84, 84},
    {"BT_Off_Music.png", 84, 84},
    {"BT_like.png", 84, 84},
    {"BT_Share.png", 84, 84},
    // Loading screen and main menu.
    {"Lodding.png", 640, 1136},
    {"Splash_Title_Stick.png", 230, 190},
    {"Splash_Title_Fishing.png", 480, 150},
    {"Splash_Title_Toy.png", 300, 140},
    {"Splash_Title_Game.png", 400, 110},
    {"Splash_Dori.png", 60, 300},
    {"Splash_BT_More.png", 240, 96},
    {"Splash_BT_More_1.png", 240, 96},
    {"Splash_BT_Play_BG.png", 240, 240},
    {"Splash_BT_Play.png", 160, 160},
    {"Splash_LikeBT.png", 90, 90},
    // Choice screen and its popups.
    {"Level_BG.png", 640, 1136},
    {"Choose_Title.png", 560, 150},
    {"Level_Sub_BG.png", 640, 680},
    {"Level_1.png", 580, 520},
    {"Level2.png", 580, 520},
    {"Level3.png", 580, 520},
    {"BT_Play_Choose.png", 170, 80},
    {"Alert_Time_Challenging_Alert.png", 580, 560},
    {"Alert_Time_Redio_BT1.png", 52, 52},
    {"Alert_Time_Redio_BT2.png", 52, 52},
    {"Alert_Time_BT_Dummy.png", 330, 64},
    {"Alert_Time_BT_Done.png", 200, 80},
    {"Alert_Time_BT_Cancel.png", 200, 80},
    {"Alert_Hand_popup.png", 544, 500},
    {"Alert_Hand_left_hand.png", 200, 260},
    {"Alert_Hand_Right_hand.png", 200, 260},
    // The grown-up's gate, on every screen with a way out of the game.
    {"Gate_Board.png", 580, 860},
    {"Gate_BT_Close.png", 96, 96},
    {"Gate_Slot.png", 64, 64},
    {"Gate_Slot_Full.png", 64, 64},
    {"Gate_Key_0.png", 140, 100},
    {"Gate_Key_1.png", 140, 100},
    {"Gate_Key_2.png", 140, 100},
    {"Gate_Key_3.png", 140, 100},
    {"Gate_Key_4.png", 140, 100},
    {"Gate_Key_5.png", 140, 100},
    {"Gate_Key_6.png", 140, 100},
    {"Gate_Key_7.png", 140, 100},
    {"Gate_Key_8.png", 140, 100},
    {"Gate_Key_9.png", 140, 100},
};

// All 7 sounds (MP3, MPEG-1 Layer III, 44.1 kHz) with their allowed lengths.
inline constexpr SoundEntry kSounds[] = {
    {"bgsound.mp3", 30.0, 40.0},      // background loop, played at volume 0.1
    {"CatchFish.mp3", 0.4, 0.6},      // fish jumps onto the hook
    {"Topli.mp3", 0.3, 0.5},          // fish drops into the net
    {"PlayButton.mp3", 0.1, 0.2},     // play-scene menu buttons
    {"pop_up_open.mp3", 0.4, 0.7},    // level-complete or game-over popup opens
    {"Select_Item.mp3", 0.2, 0.3},    // popup buttons
    {"ClickOnButton.mp3", 0.1, 0.2},  // menu, choice-screen buttons and cards
};

// The sound of kSounds that loops as background music; all others are one-shot effects.
inline constexpr const char* kMusicFile = "bgsound.mp3";

// The one font, used at sizes 30 and 60 (the name contains a space).
inline constexpr const char* kFontFile = "Arial Bold.ttf";

// The picture with this exact name, or nullptr when the game names no such picture.
constexpr const PictureEntry* findPicture(std::string_view name) {
  for (const PictureEntry& p : kPictures)
    if (name == p.name) return &p;
  return nullptr;
}

// Whether the game names a picture so; usable in a static_assert even where the compiler
// instruments pointer comparisons (GCC's undefined-behaviour sanitizer).
constexpr bool hasPicture(std::string_view name) {
  for (const PictureEntry& p : kPictures)
    if (name == p.name) return true;
  return false;
}

// The sound with this exact name, or nullptr.
constexpr const SoundEntry* findSound(std::string_view name) {
  for (const SoundEntry& s : kSounds)
    if (name == s.name) return &s;
  return nullptr;
}

static_assert(std::size(kPictures) == 137, "the game names 137 pictures");
static_assert(std::size(kSounds) == 7, "the game names 7 sounds");

}  // namespace assets
