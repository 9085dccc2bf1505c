// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <functional>
#include <utility>

#include "engine/seams.h"
#include "shell/chosen_variant.h"

namespace zelmo {

// Stand-ins for screens that are made, hidden, the first time anything uses
// them: each call first asks for the real screen, then passes on.

class BoardOnDemand final : public BoardSurface {
public:
    explicit BoardOnDemand(std::function<BoardSurface&()> board) : board(std::move(board)) {}

    void SetVerdict(std::string_view text) override { board().SetVerdict(text); }
    void SetHistoryRow(int row, std::string_view text) override { board().SetHistoryRow(row, text); }
    void ClearEntry() override { board().ClearEntry(); }

private:
    std::function<BoardSurface&()> board;
};

class ChoiceOnDemand final : public VariantChoice {
public:
    explicit ChoiceOnDemand(std::function<const VariantChoice&()> options) : options(std::move(options)) {}

    const GameVariant& Chosen() const override { return options().Chosen(); }

private:
    std::function<const VariantChoice&()> options;
};

} // namespace zelmo
