// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <memory>

#include "engine/seams.h"

class QMessageBox;
class QWidget;

namespace zelmo {

// The box itself, not yet shown.
std::unique_ptr<QMessageBox> MakeMessageBox(std::string_view text, std::string_view title, MessageIcon icon, QWidget* parent);

// The modal box with one OK button, over whichever window is active.
class QtMessageService final : public MessageService {
public:
    void ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) override;
};

} // namespace zelmo
