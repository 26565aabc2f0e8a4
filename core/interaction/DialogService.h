#pragma once
// The questions and notices that engine code puts to the user. The engine asks through
// this interface; the user interface answers with message boxes, tests with a fake.
#include <string>

namespace kpv {

enum class TMessageKind { Information, Warning, Error, Confirmation };

// Buttons offered, combined with "|".
enum TMessageButton : unsigned {
    ButtonOk = 1u << 0,
    ButtonCancel = 1u << 1,
    ButtonYes = 1u << 2,
    ButtonNo = 1u << 3,
    ButtonAbort = 1u << 4,
    ButtonRetry = 1u << 5,
    ButtonIgnore = 1u << 6,
    // Not a button: with ButtonNo, "Nu" is the default (Enter and Escape answer No), for a
    // question whose Yes does something that cannot be taken back.
    ButtonDefaultNo = 1u << 7,
};

// The answer: the number of the button chosen.
enum TModalResult : int {
    ResultNone = 0,
    ResultOk = 1,
    ResultCancel = 2,
    ResultAbort = 3,
    ResultRetry = 4,
    ResultIgnore = 5,
    ResultYes = 6,
    ResultNo = 7,
};

class IDialogService {
public:
    virtual ~IDialogService() = default;
    // Shows text with the kind's icon and the given buttons; returns the button chosen
    // (ResultCancel when the box is closed otherwise).
    virtual int Ask(const std::string& Text, TMessageKind Kind, unsigned Buttons) = 0;
    // The same under a caption of its own in place of the kind's.
    virtual int AskWithCaption(const std::string& Caption, const std::string& Text, TMessageKind Kind,
                               unsigned Buttons) {
        return Ask(Text, Kind, Buttons);
    }
};

} // namespace kpv
