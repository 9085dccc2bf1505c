// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/chosen_variant.h"

#include <QAbstractButton>
#include <QWidget>

#include "shell/screen_manager.h"

namespace zelmo {

// Finds the player's variant by looking up each candidate's option button by object name and
// returning the first that is checked.
const GameVariant& ChosenVariant(ScreenManager& screens, std::initializer_list<const GameVariant*> order)
{
    QWidget* options = screens.Instance(ScreenId::Form3).Window();
    for (const GameVariant* variant : order) {
        const auto name = QString::fromUtf8(variant->optionButton.data(), qsizetype(variant->optionButton.size()));
        const auto* button = options->findChild<QAbstractButton*>(name);
        if (button && button->isChecked())
            return *variant;
    }
    // With no checked button found, the last candidate is the default, so the list must not be
    // empty.
    return **(order.end() - 1);
}

} // namespace zelmo
