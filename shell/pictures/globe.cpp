// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/pictures/globe.h"

#include "shell/pictures/pictures.h"

namespace zelmo {

QIcon globeIcon()
{
    static const QIcon icon = pictureIcon({{QStringLiteral("globe-icon"), 32}, {QStringLiteral("globe-icon-16"), 16}});
    return icon;
}

QCursor globeCursor()
{
    static const QCursor cursor = pictureCursor(QStringLiteral("globe-icon"), 16, 16);
    return cursor;
}

} // namespace zelmo
