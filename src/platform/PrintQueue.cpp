#include "platform/PrintQueue.h"

#include <QProcess>

namespace platform {

PrintQueue::PrintQueue(std::chrono::milliseconds bound) {
    bound_.setSingleShot(true);
    bound_.setTimerType(Qt::PreciseTimer);
    bound_.setInterval(bound);
    connect(&bound_, &QTimer::timeout, this, &PrintQueue::giveUp);
}

PrintQueue::~PrintQueue() {
    waiting_.clear();
    // The running program and any abandoned one still ending: a killed process ends at once,
    // and waiting for it here keeps it from outliving us as a zombie.
    for (QProcess* process : findChildren<QProcess*>()) {
        process->disconnect(this);
        process->kill();
        process->waitForFinished(1000);
    }
}

void PrintQueue::add(Program job, PrintReply reply) {
    waiting_.push_back({std::move(job), std::move(reply)});
    startNext();
}

void PrintQueue::add(Local job, PrintReply reply) {
    waiting_.push_back({std::move(job), std::move(reply)});
    startNext();
}

void PrintQueue::startNext() {
    while (running_.process == nullptr && !waiting_.empty()) {
        Entry next = std::move(waiting_.front());
        waiting_.pop_front();
        if (const Local* local = std::get_if<Local>(&next.work)) {
            next.reply.send((*local)());
        } else {
            start(std::get<Program>(std::move(next.work)), std::move(next.reply));
        }
    }
}

void PrintQueue::start(Program job, PrintReply reply) {
    auto* process = new QProcess(this);
    const quint64 id = ++lastId_;
    running_ = {process, id, std::move(job.outcomeOf), std::move(reply)};
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(process, &QProcess::readyReadStandardOutput, this, [this, process, id] {
        process->readAllStandardOutput();
        if (running_.id == id) {
            bound_.start();
        }
    });
    connect(process, &QProcess::finished, this,
            [this, process, id](int exitCode, QProcess::ExitStatus status) {
                if (running_.id == id) {
                    finish(id, status == QProcess::NormalExit ? running_.outcomeOf(exitCode)
                                                              : PrintOutcome::Failed);
                }
                process->deleteLater();
            });
    // A failed start may be reported from inside start(): it is handled once start() returned.
    connect(
        process, &QProcess::errorOccurred, this,
        [this, process, id](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) {
                finish(id, PrintOutcome::Failed);
                process->deleteLater();
            }
        },
        Qt::QueuedConnection);
    bound_.start();
    process->start(job.path, job.arguments);
    if (process->state() != QProcess::NotRunning) {
        process->write(job.input);
        process->closeWriteChannel();
    }
}

void PrintQueue::finish(quint64 id, PrintOutcome outcome) {
    if (running_.id != id || running_.process == nullptr) {
        return;
    }
    bound_.stop();
    const PrintReply reply = std::move(running_.reply);
    running_ = {};
    reply.send(outcome);
    startNext();
}

void PrintQueue::giveUp() {
    if (running_.process == nullptr) {
        return;
    }
    // The killed program is deleted when it has ended; the next job does not wait for that.
    running_.process->kill();
    finish(running_.id, PrintOutcome::NoAnswer);
}

}  // namespace platform
