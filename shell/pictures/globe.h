// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <QCursor>
#include <QIcon>

namespace zelmo {

// The site windows' icon and cursor: all of the artwork that the browser
// helper shows, in a library of their own so that it carries no other.
QIcon globeIcon();
QCursor globeCursor();

} // namespace zelmo
