#pragma once

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>

#include "ui/Fonts.h"

namespace velmora::testing {

// Texts measured as the player sees them: in Tahoma, or Wine's face with its metrics.
inline void UseTahomaMetrics() {
  AddTahomaMetricFaces();
  ASSERT_EQ(QFontInfo(QFont("Tahoma")).family().toStdString(), "Tahoma")
      << "no face with Tahoma's metrics: install fonts-wine";
}

// Wine brings Tahoma but not the other faces of Windows (Arial, the system's dialog face): their
// stand-ins run far wider, so widths of texts in them mean nothing there. They are measured on
// Linux, against the faces' metric twins.
inline bool FacesStandIn() {
#ifdef _WIN32
  return QFontInfo(QFont("Arial")).family() != QStringLiteral("Arial");
#else
  return false;
#endif
}

}  // namespace velmora::testing
