#pragma once

#include <QByteArray>
#include <QIODevice>
#include <algorithm>

namespace fake {

/// A device that hands out at most `step` bytes per read, as a pipe may.
class TrickleDevice : public QIODevice {
public:
    TrickleDevice(QByteArray bytes, qint64 step) : bytes_(std::move(bytes)), step_(step) {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 n = std::min({maxSize, step_, qint64(bytes_.size()) - at_});
        std::copy_n(bytes_.constData() + at_, n, data);
        at_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
    qint64 step_;
    qint64 at_ = 0;
};

}  // namespace fake
