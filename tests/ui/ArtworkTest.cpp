/*
 * Checks the generated pictures: each has its expected size, no alpha channel, and pure cyan only
 * where it is meant to be transparent. Further tests check that round emblems and markers are cyan
 * only outside their circle and that the header's text bars are dark and coloured. They also check
 * that the 27 force icons all differ, that out-of-range numbers still give pictures of the right
 * size, and that greying keeps cyan while turning every other pixel grey. The last two tests
 * render GlyphButton and look at its pixels in colour, greyed and disabled states.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/Artwork.h"
#include "ui/PictureList.h"
#include "ui/Skin.h"

namespace velmora {
namespace {

// The alpha byte is masked off, so cyan counts whatever alpha the pixel carries.
bool IsCyan(QRgb pixel) { return (pixel & 0xFFFFFF) == 0x00FFFF; }

int CyanCount(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += IsCyan(image.pixel(x, y)) ? 1 : 0;
  }
  return count;
}

// One row of the size table; keyed pictures must contain some cyan, the others none at all.
struct NamedPicture {
  std::string name;
  std::function<QImage()> make;
  QSize size;
  bool keyed;  // has transparent (cyan) parts
};

std::vector<NamedPicture> AllPictures() {
  std::vector<NamedPicture> all = {
      {"placeholder135x190",
       [] {
         return PlaceholderPicture({135, 190});
       },
       {135, 190},
       false},
      {"placeholder100",
       [] {
         return PlaceholderPicture({100, 100});
       },
       {100, 100},
       false},
      {"placeholder38",
       [] {
         return PlaceholderPicture({38, 38});
       },
       {38, 38},
       false},
      {"force0", [] { return BlankForceIcon(); }, {38, 38}, false},
      {"header", [] { return HeaderFrame(); }, {255, 56}, true},
      {"splash", [] { return SplashPicture(); }, {250, 280}, false},
      {"logo", [] { return LogoPicture(); }, {131, 58}, true},
  };
  // Each lambda captures its loop number by value, since it only runs later, after the loop has
  // moved on.
  for (int b = 1; b <= 27; ++b) {
    all.push_back({"force" + std::to_string(b), [b] { return ForceIcon(b); }, {38, 38}, false});
  }
  for (int c = 1; c <= 6; ++c) {
    all.push_back({"class" + std::to_string(c), [c] { return ClassEmblem(c); }, {56, 56}, true});
  }
  for (int p = 1; p <= 5; ++p) {
    all.push_back({"point" + std::to_string(p), [p] { return PointMarker(p); }, {16, 16}, true});
  }
  for (int m = 1; m <= 12; ++m) {
    all.push_back(
        {"map" + std::to_string(m), [m] { return MapButtonPicture(m); }, {74, 33}, false});
  }
  return all;
}

TEST(ArtworkTest, SizesAndTransparency) {
  for (const NamedPicture& picture : AllPictures()) {
    SCOPED_TRACE(picture.name);
    const QImage image = picture.make();
    EXPECT_EQ(image.size(), picture.size);
    EXPECT_FALSE(image.hasAlphaChannel());
    if (picture.keyed) {
      EXPECT_GT(CyanCount(image), 0);
    } else {
      EXPECT_EQ(CyanCount(image), 0);
    }
  }
}

TEST(ArtworkTest, RoundPicturesAreCyanOutsideOnly) {
  std::vector<QImage> round;
  for (int c = 1; c <= 6; ++c) round.push_back(ClassEmblem(c));
  for (int p = 1; p <= 5; ++p) round.push_back(PointMarker(p));
  for (const QImage& image : round) {
    const int w = image.width(), h = image.height();
    // All four corners lie outside the circle and must be the key colour.
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)}) {
      EXPECT_TRUE(IsCyan(image.pixel(corner)));
    }
    // Nothing inside the circle is transparent.
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        // Distances are measured from pixel centres; for a 56-wide emblem the centre is 28 and the
        // tested radius 26, leaving a two-pixel ring at the rim unchecked.
        const double dx = x + 0.5 - w / 2.0, dy = y + 0.5 - h / 2.0;
        if (dx * dx + dy * dy < (w / 2.0 - 2) * (w / 2.0 - 2)) {
          // ASSERT stops at the first transparent pixel inside the circle instead of flooding the
          // log.
          ASSERT_FALSE(IsCyan(image.pixel(x, y))) << x << "," << y;
        }
      }
    }
  }
}

TEST(ArtworkTest, HeaderFrameKeyAndBars) {
  const QImage header = HeaderFrame();
  EXPECT_TRUE(IsCyan(header.pixel(0, header.height() - 1)));  // the key colour
  EXPECT_FALSE(IsCyan(header.pixel(27, 27)));                 // the socket
  // Where the name, HP and MP labels lie the bars are opaque and dark enough for white text.
  for (const QRect label :
       {QRect(60, 1, 185, 13), QRect(64, 19, 180, 11), QRect(64, 33, 180, 10)}) {
    // Integer average of the grey levels over the inclusive rectangle; the name label covers 185
    // by 13, so 2405 pixels.
    long sum = 0;
    for (int y = label.top(); y <= label.bottom(); ++y) {
      for (int x = label.left(); x <= label.right(); ++x) {
        ASSERT_FALSE(IsCyan(header.pixel(x, y))) << x << "," << y;
        sum += qGray(header.pixel(x, y));
      }
    }
    EXPECT_LT(sum / (label.width() * label.height()), 110);
  }
  // The HP bar is red and the MP bar blue.
  const QRgb hp = header.pixel(150, 25), mp = header.pixel(150, 38);
  EXPECT_GT(qRed(hp), qBlue(hp));
  EXPECT_GT(qBlue(mp), qRed(mp));
}

TEST(ArtworkTest, ForceIconsDifferPairwiseAndOutOfRangeIsBlank) {
  std::vector<QImage> icons;
  for (int b = 1; b <= 27; ++b) icons.push_back(ForceIcon(b));
  for (size_t i = 0; i < icons.size(); ++i) {
    EXPECT_NE(icons[i], BlankForceIcon()) << i + 1;
    // Every pair of the 27 icons is compared, 351 comparisons in all.
    for (size_t j = i + 1; j < icons.size(); ++j) EXPECT_NE(icons[i], icons[j]) << i + 1 << j + 1;
  }
  // 0 and 28 lie just outside the 1 to 27 range and fall back to the blank icon, whose centre is
  // black.
  EXPECT_EQ(ForceIcon(0), BlankForceIcon());
  EXPECT_EQ(ForceIcon(28), BlankForceIcon());
  EXPECT_EQ(BlankForceIcon().pixel(19, 19), qRgb(0, 0, 0));
  // Numbers outside the tables still give pictures of the right size.
  EXPECT_EQ(MapButtonPicture(13).size(), QSize(74, 33));
  EXPECT_EQ(ClassEmblem(0).size(), QSize(56, 56));
  EXPECT_EQ(PointMarker(0).size(), QSize(16, 16));
}

TEST(ArtworkTest, GrayedPictureIsGreyAndKeepsCyan) {
  for (const QImage& source : {ClassEmblem(1), MapButtonPicture(3), HeaderFrame()}) {
    const QImage grey = GrayedPicture(source);
    ASSERT_EQ(grey.size(), source.size());
    for (int y = 0; y < grey.height(); ++y) {
      for (int x = 0; x < grey.width(); ++x) {
        const QRgb before = source.pixel(x, y), after = grey.pixel(x, y);
        // Cyan must survive exactly so greyed pictures stay transparent in the same places; every
        // other pixel must have equal red, green and blue.
        if (IsCyan(before)) {
          ASSERT_TRUE(IsCyan(after));
        } else {
          ASSERT_TRUE(qRed(after) == qGreen(after) && qGreen(after) == qBlue(after)) << x << y;
        }
      }
    }
  }
}

TEST(GlyphButtonTest, GrayedAndDisabledChangeThePicture) {
  GlyphButton button;
  button.SetGlyph(MapButtonPicture(1), "Bloody Ice");
  button.resize(74, 33);
  EXPECT_EQ(button.accessibleName(), "Bloody Ice");
  EXPECT_FALSE(button.Grayed());
  const QImage colour = button.grab().toImage();
  // Pixel (20, 5) must be coloured before greying so the later grey check shows a change.
  const QRgb centre = colour.pixel(20, 5);
  EXPECT_FALSE(qRed(centre) == qGreen(centre) && qGreen(centre) == qBlue(centre));

  button.SetGrayed(true);
  EXPECT_TRUE(button.Grayed());
  const QImage grey = button.grab().toImage();
  EXPECT_NE(grey, colour);
  const QRgb greyCentre = grey.pixel(20, 5);
  EXPECT_TRUE(qRed(greyCentre) == qGreen(greyCentre) && qGreen(greyCentre) == qBlue(greyCentre));

  // Disabling must draw differently again from the merely greyed picture.
  button.setEnabled(false);
  EXPECT_NE(button.grab().toImage(), grey);
}

TEST(GlyphButtonTest, CyanPartsShowTheButtonBehind) {
  GlyphButton button;
  button.SetGlyph(PointMarker(1));
  button.resize(40, 40);
  const QImage shot = button.grab().toImage();
  // No cyan in the capture shows the keyed parts were drawn transparent, not painted.
  EXPECT_EQ(CyanCount(shot), 0);
  // The hint is 4 pixels larger than the 16 by 16 marker in each direction.
  EXPECT_EQ(button.sizeHint(), QSize(20, 20));
}

}  // namespace
}  // namespace velmora
