#pragma once

#include "ui/controls/TVokCustomTextEdit.h"

namespace kpv {

// The text editor as placed on forms; no behaviour of its own.
class TVokTextEdit : public TVokCustomTextEdit {
    Q_OBJECT
public:
    using TVokCustomTextEdit::TVokCustomTextEdit;
};

} // namespace kpv
