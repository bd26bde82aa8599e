#pragma once

#include <functional>
#include <memory>

#include "platform/Clipboard.h"

namespace platform {

/// A clipboard that passes on one backend until that one loses access (the compositor's
/// clipboard went away), then another made at that moment (the X11 one). The change to the
/// other backend counts as a change, and its first read tells what its clipboard holds.
class FallbackClipboard final : public Clipboard {
    Q_OBJECT
public:
    /// Makes the backend to use next; null when there is none (then nothing more is seen).
    using MakeNext = std::function<std::unique_ptr<Clipboard>()>;

    FallbackClipboard(std::unique_ptr<Clipboard> first, MakeNext makeNext,
                      QObject* parent = nullptr);
    ~FallbackClipboard() override;

    void start() override;
    bool setText(const QString& text) override;
    bool setUtf8(const QByteArray& utf8) override;
    QString text() const override;

    /// The first backend lost access: the next one takes its place, started if it was. Only
    /// the first call counts.
    void switchOver();
    bool switchedOver() const { return switched_; }

signals:
    /// The next backend took over.
    void switched();

private:
    void follow(Clipboard& backend);
    void pass(ClipRead read);

    std::unique_ptr<Clipboard> current_;
    /// The backend that lost access, kept until the event loop has left its code.
    std::unique_ptr<Clipboard> retired_;
    MakeNext makeNext_;
    bool started_ = false;
    bool switched_ = false;
    /// The next backend's first read is still to come.
    bool firstReadDue_ = false;
    /// The newest change passed on; the next backend's changes are numbered after it (and
    /// after the switch itself), so the numbers keep growing.
    quint64 lastChange_ = 0;
    quint64 changesBefore_ = 0;
};

}  // namespace platform
