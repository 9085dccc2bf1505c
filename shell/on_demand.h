// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <functional>
#include <utility>

#include "engine/seams.h"
#include "shell/variant_choice.h"

namespace zelmo {

// Stand-ins for screens that are made, hidden, the first time anything uses
// them: each call first asks for the real screen, then passes on.

class BoardOnDemand final : public BoardSurface {
public:
    explicit BoardOnDemand(std::function<BoardSurface&()> board) : board(std::move(board)) {}

    void setVerdict(std::string_view text) override { board().setVerdict(text); }
    void setHistoryRow(int row, std::string_view text) override { board().setHistoryRow(row, text); }
    void clearEntry() override { board().clearEntry(); }

private:
    std::function<BoardSurface&()> board;
};

class ChoiceOnDemand final : public VariantChoice {
public:
    explicit ChoiceOnDemand(std::function<const VariantChoice&()> options) : options(std::move(options)) {}

    const GameVariant& chosen() const override { return options().chosen(); }

private:
    std::function<const VariantChoice&()> options;
};

} // namespace zelmo
