// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/pictures/globe.h"

#include "shell/pictures/pictures.h"

namespace zelmo {

QIcon GlobeIcon()
{
    // Made at the first call, not at load, as pixmaps need the application object first.
    static const QIcon icon = PictureIcon({{QStringLiteral("globe-icon"), 32}, {QStringLiteral("globe-icon-16"), 16}});
    return icon;
}

QCursor GlobeCursor()
{
    // The hot spot is the middle of the 32x32 picture.
    static const QCursor cursor = PictureCursor(QStringLiteral("globe-icon"), 16, 16);
    return cursor;
}

} // namespace zelmo
