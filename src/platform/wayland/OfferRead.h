#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "platform/ClipRead.h"
#include "platform/wayland/OffThread.h"
#include "platform/wayland/OfferTracker.h"
#include "platform/wayland/PipeReader.h"
#include "platform/wayland/TransferBound.h"

namespace platform::wayland {

/// One read of a clipboard content: its secret hint first when it has one, then its text
/// unless the hint marks a secret. Each part comes through a pipe of its own, read without
/// blocking. The owner is waited for while it is there, up to `limits.wait` for the whole
/// read; a text past `limits.most` bytes is given up as too large. A text is decoded off the
/// event loop, and taken only after kCutOffGrace, once the compositor has caught up, so a
/// content that went meanwhile (its owner killed mid-transfer) is not taken.
/// Deleting the read cancels it: its pipe closes at once, nothing more is fetched, and what
/// it held is given back off the event loop.
class OfferRead : public QObject {
    Q_OBJECT
public:
    /// Asks the content's owner to write `type` into `writeEnd`, which it closes in any case.
    /// False when the request could not be made.
    using Receive = std::function<bool(const QByteArray& type, int writeEnd)>;
    /// Calls `then` (unless `context` is gone by then) once every event the compositor sent
    /// so far is handled. A pipe also closes when its owner dies mid-transfer, and the
    /// compositor tells that the content went only a moment later.
    using CatchUp = std::function<void(QObject* context, std::function<void()> then)>;

    OfferRead(OfferPlan plan, Receive receive, CatchUp catchUp, ReadLimits limits = {},
              QObject* parent = nullptr);
    ~OfferRead() override;

    /// Starts reading. The result always comes later, never from inside this call.
    void start();

signals:
    /// The read ended. `text` is set for Kind::Text. Delete the read later, not in the slot.
    void finished(platform::ClipRead::Kind kind, const QByteArray& utf8);

private:
    void fetch(const QByteArray& type, void (OfferRead::*then)(QByteArray));
    void partArrived(PipeReader::Outcome outcome);
    void hintArrived(QByteArray hint);
    void textArrived(QByteArray bytes);
    /// Takes the text once it is decoded and the grace has passed.
    void takeTextWhenDue();
    /// The owner took longer than the read may wait.
    void giveUp();
    void end(ClipRead::Kind kind, const QByteArray& utf8 = {});
    void finishLater(ClipRead::Kind kind);

    OfferPlan plan_;
    Receive receive_;
    CatchUp catchUp_;
    ReadLimits limits_;
    QTimer deadline_;
    bool ended_ = false;
    std::unique_ptr<PipeReader, void (*)(PipeReader*)> part_;
    void (OfferRead::*then_)(QByteArray) = nullptr;
    std::unique_ptr<OffThreadDecode> decode_;
    std::optional<QByteArray> text_;
    bool graceOver_ = false;
};

}  // namespace platform::wayland
