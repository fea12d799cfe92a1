#pragma once

// QXmpp's logger header uses the `emit` keyword, which this project switches off
// (QT_NO_KEYWORDS). Every target that uses QXmpp includes this first (forced by the
// `qxmpp` CMake target), so the header is read once with `emit` defined and the macro
// does not leak into other headers.
#include <QtGlobal>
#pragma push_macro("emit")
#undef emit
#define emit
#include <QXmppLogger.h>
#pragma pop_macro("emit")
