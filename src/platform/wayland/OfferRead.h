#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

#include "platform/ClipRead.h"
#include "platform/wayland/OfferTracker.h"
#include "platform/wayland/PipeReader.h"
#include "platform/wayland/TransferBound.h"

namespace platform::wayland {

/// One read of a clipboard content: its secret hint first when it has one, then its text
/// unless the hint marks a secret. Each part comes through a pipe of its own, read without
/// blocking; a part that stalls for `bound` gives the read up as unanswered.
class OfferRead : public QObject {
    Q_OBJECT
public:
    /// Asks the content's owner to write `type` into `writeEnd`, which it closes in any case.
    /// False when the request could not be made.
    using Receive = std::function<bool(const QByteArray& type, int writeEnd)>;

    OfferRead(OfferPlan plan, Receive receive, std::chrono::milliseconds bound = kReadBound,
              QObject* parent = nullptr);
    ~OfferRead() override;

    /// Starts reading. The result always comes later, never from inside this call.
    void start();

    /// The result no longer matters: nothing more is fetched, the part under way still ends.
    void abandon() { abandoned_ = true; }

signals:
    /// The read ended. `text` is set for Kind::Text. Delete the read later, not in the slot.
    void finished(platform::ClipRead::Kind kind, const QByteArray& utf8);

private:
    void fetch(const QByteArray& type, void (OfferRead::*then)(QByteArray));
    void partArrived(PipeReader::Outcome outcome);
    void hintArrived(QByteArray hint);
    void textArrived(QByteArray bytes);
    void finishLater(ClipRead::Kind kind);

    OfferPlan plan_;
    Receive receive_;
    std::chrono::milliseconds bound_;
    bool abandoned_ = false;
    std::unique_ptr<PipeReader, void (*)(PipeReader*)> part_;
    void (OfferRead::*then_)(QByteArray) = nullptr;
};

}  // namespace platform::wayland
