// Play-scene pictures: backgrounds, title bands, badges, buttons, popups, stars, rod and net.
#include "art.hpp"
#include "draw.hpp"

using namespace art;

namespace {

void menuButton(cairo_t* cr, Rgba face, IconPath icon) {
  IconSlot s = roundButton(cr, 42, 42, 41, face);
  s.size *= 0.95;
  paintIcon(cr, s, icon, palette::white, darker(face, 0.35));
}

void bigStar(cairo_t* cr, double cx, double cy, double r, double tilt) {
  cairo_new_path(cr);
  star(cr, cx, cy, r, r * 0.5, tilt);
  outline(cr, 9.0);
  star(cr, cx, cy, r, r * 0.5, tilt);
  fillVertical(cr, cy - r, palette::goldDeep, cy + r, palette::yellow);
  outline(cr, 3.0, palette::goldDeep);
  star(cr, cx, cy, r * 0.62, r * 0.31, tilt);
  fill(cr, withAlpha(lighter(palette::yellow, 0.45), 0.7));
  cairo_new_path(cr);
  gloss(cr, cx - r * 0.22, cy + r * 0.28, r * 0.22, r * 0.14, 0.8);
}

}  // namespace

FC_PICTURE("BT_setting.png", 84, 84) { menuButton(cr, palette::blue, iconGear); }
FC_PICTURE("BT_On_Music.png", 84, 84) { menuButton(cr, palette::violet, iconMusicNote); }
FC_PICTURE("BT_Off_Music.png", 84, 84) {
  IconSlot s = roundButton(cr, 42, 42, 41, palette::violet);
  s.size *= 0.95;
  paintIcon(cr, s, iconMusicNote, palette::white, darker(palette::violet, 0.35));
  paintIcon(cr, s, iconStrike, palette::red, darker(palette::red, 0.45));
}
FC_PICTURE("BT_like.png", 84, 84) { menuButton(cr, palette::pink, iconHeart); }
FC_PICTURE("BT_Share.png", 84, 84) { menuButton(cr, palette::teal, iconShare); }
FC_PICTURE("Next_BT.png", 84, 84) { menuButton(cr, palette::orange, iconArrowLeft); }
FC_PICTURE("BT_Home1.png", 130, 130) { 
  IconSlot s = roundButton(cr, 65, 65, 63, palette::blue);
  paintIcon(cr, s, iconHouse, palette::white, darker(palette::blue, 0.35));
}
FC_PICTURE("BT_Restor2.png", 130, 130) { 
  IconSlot s = roundButton(cr, 65, 65, 63, palette::orange);
  paintIcon(cr, s, iconReplay, palette::white, darker(palette::orange, 0.35));
}
FC_PICTURE("BT_Next3.png", 130, 130) { 
  IconSlot s = roundButton(cr, 65, 65, 63, palette::green);
  paintIcon(cr, s, iconArrowRight, palette::white, darker(palette::green, 0.35));
}
FC_PICTURE("Star2.png", 120, 115) { bigStar(cr, 60, 55, 52, 8); }
FC_PICTURE("Star3.png", 140, 134) { bigStar(cr, 70, 64, 62, 0); }
FC_PICTURE("Star1.png", 120, 115) { bigStar(cr, 60, 55, 52, -8); }
