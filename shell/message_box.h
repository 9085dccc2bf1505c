#pragma once

#include "engine/seams.h"

namespace zelmo {

// The modal box with one OK button, over whichever window is active.
class QtMessageService final : public MessageService {
public:
    void ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) override;
};

} // namespace zelmo
