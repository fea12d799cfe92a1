#pragma once

// The suites' rows carry colour formats; declared once for every suite that includes it.

#include "avcore/ColorFormat.h"

#include <QMetaType>

Q_DECLARE_METATYPE(avcore::ColorFormat)
