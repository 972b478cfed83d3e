#pragma once

#include <QImage>
#include <QSize>

// Built-in pictures, drawn by code. Pure cyan (0, 255, 255) marks transparent pixels, as in the
// picture lists; every other pixel of these pictures is kept off that exact colour.
namespace velmora {

// Grey question mark on black, in the cell size of a picture list.
QImage PlaceholderPicture(QSize cell);

// 38x38 plain black: the empty force-upgrade slot.
QImage BlankForceIcon();

// The force-upgrade buttons that have an icon of their own.
inline constexpr int kForceIconCount = 27;

// 38x38 icon of force-upgrade button 1..27; any other number gives the blank icon.
QImage ForceIcon(int button);

// 56x56 round emblem of character class 1..6, cyan outside the circle. Other numbers give an
// emblem without a symbol.
QImage ClassEmblem(int characterClass);

// 16x16 red disc with the white digit of quest point 1..5, cyan outside the disc.
QImage PointMarker(int point);

// 255x56 frame of the character header: emblem socket, name bar, HP bar and MP bar on cyan.
QImage HeaderFrame();

// 74x33 picture of monster map button 1..12 with the map's name.
QImage MapButtonPicture(int map);

// 250x280 picture of the loading window; the bottom 40 rows are left quiet.
QImage SplashPicture();

// 131x58 program logo on cyan.
QImage LogoPicture();

// Square program icon for the desktop and the window frame, transparent around the shield.
QImage ProgramIcon(int size);

// The picture in grey (luminance); cyan pixels stay cyan.
QImage GrayedPicture(const QImage& picture);

}  // namespace velmora
