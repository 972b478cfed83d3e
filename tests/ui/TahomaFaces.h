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

}  // namespace velmora::testing
