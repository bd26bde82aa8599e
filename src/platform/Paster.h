#pragma once

namespace platform {

/// Pastes into another program: the one whose window had the keyboard focus before a Pastoro
/// window took it.
class Paster {
public:
    /// The key combination the program is sent.
    enum class Key { CtrlV, ShiftInsert };

    virtual ~Paster() = default;

    /// Notes the window that has the keyboard focus now, before a Pastoro window opens.
    /// The fake counts the calls.
    virtual void rememberFocus() = 0;

    /// Gives the keyboard focus back to the window noted and, once it has it, sends it the paste
    /// key; a window that is gone or never gets the focus back gets no key. Returns false where
    /// no key can be sent (no X11, no XTest): the text is then on the clipboard only.
    /// The fake records the keys.
    virtual bool pasteIntoRemembered(Key key) = 0;
};

/// Where nothing can be pasted into other programs (Wayland without a virtual keyboard).
class NoPaster final : public Paster {
public:
    void rememberFocus() override {}
    bool pasteIntoRemembered(Key) override { return false; }
};

}  // namespace platform
