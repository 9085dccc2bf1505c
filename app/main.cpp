// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "app/run.h"

int main(int argc, char* argv[])
{
    return zelmo::runZelmo(argc, argv);
}
