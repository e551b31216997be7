#pragma once

#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

class QSignalSpy;

namespace support {

/// Writes down signals in the order they fire, as one short string: "signalPressed valueChanged(3,on)".
class SignalLog : public QObject
{
    Q_OBJECT

public:
    /// Watches the named signals of the sender or, without names, all that its Halvex classes declare.
    explicit SignalLog(const QObject *pSender, const QByteArrayList &names = {});
    ~SignalLog() override;

    /// Adds another sender to the same log.
    void watch(const QObject *pSender, const QByteArrayList &names = {});

    /// What has fired since the last call.
    QString take();

private Q_SLOTS:
    void collect();

private:
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
    QStringList m_entries;
};

} // namespace support
