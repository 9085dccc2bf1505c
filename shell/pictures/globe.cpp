// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/pictures/globe.h"

#include "shell/pictures/pictures.h"

namespace zelmo {

// Makes the icon and cursor once each, on first call, which must follow the application's creation
// because pixmaps need it.
QIcon globeIcon()
{
    static const QIcon icon = pictureIcon({pictures::globeIcon, pictures::globeIcon16});
    return icon;
}

QCursor globeCursor()
{
    // The hotspot is in logical pixels; pictureCursor scales it with the picture.
    static const QCursor cursor = pictureCursor(pictures::globeIcon, {16, 16});
    return cursor;
}

} // namespace zelmo
