/*
 * Supplies only the out-of-line constructor and destructor of the listener base.
 */
#include "whiteboard/canvas/VarnixAPIListener.h"

VarnixAPIListener::VarnixAPIListener(QObject *parent)
    : QObject(parent)
{
}

VarnixAPIListener::~VarnixAPIListener() = default;
