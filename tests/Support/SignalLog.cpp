/*
 * Connects a QSignalSpy and then its own slot to each watched signal. The spy stores the arguments
 * of an emission, and the slot moves them out of the spy into the log as text. take() hands out
 * that text and empties the log.
 */
#include "Support/SignalLog.h"

#include <QMetaMethod>
#include <QModelIndex>
#include <QPoint>
#include <QSignalSpy>

namespace support {
namespace {

QString describe(const QVariant &value)
{
    // QVariant::toString() gives an empty string for points and indexes, so they are written by
    // hand: QPoint(3, 4) becomes "3:4".
    if (value.type() == QVariant::Point)
        return QString("%1:%2").arg(value.toPoint().x()).arg(value.toPoint().y());
    if (value.type() == QVariant::ModelIndex)
        return QString("%1:%2").arg(value.toModelIndex().row()).arg(value.toModelIndex().column());
    if (QMetaType::typeFlags(value.userType()) & QMetaType::IsEnumeration)
        return QString::number(value.toInt());
    return value.toString();
}

bool isDeclaredByHalvex(const QMetaMethod &method)
{
    // The enclosing meta-object is that of the class declaring the signal, so inherited Qt signals
    // such as destroyed() are left out.
    return QByteArray(method.enclosingMetaObject()->className()).startsWith("vorel::");
}

} // namespace

SignalLog::SignalLog(const QObject *pSender, const QByteArrayList &names)
{
    watch(pSender, names);
}

// Defined here because the header only forward-declares QSignalSpy, which unique_ptr must see
// whole to delete.
SignalLog::~SignalLog() = default;

void SignalLog::watch(const QObject *pSender, const QByteArrayList &names)
{
    const QMetaMethod collector = staticMetaObject.method(staticMetaObject.indexOfSlot("collect()"));
    // The log may already hold spies of other senders; only those added by this call count below.
    const size_t nBefore = m_spies.size();
    for (int i = 0; i < pSender->metaObject()->methodCount(); ++i) {
        const QMetaMethod method = pSender->metaObject()->method(i);
        const bool bWanted = names.isEmpty() ? isDeclaredByHalvex(method) : names.contains(method.name());
        // A signal with default arguments is listed again for each shorter form; those clones
        // would log one emission repeatedly.
        if (!bWanted || method.methodType() != QMetaMethod::Signal || method.attributes() & QMetaMethod::Cloned)
            continue;
        // The spy is connected first, so it holds the arguments by the time collect() runs.
        m_spies.push_back(std::make_unique<QSignalSpy>(pSender, method));
        connect(pSender, method, this, collector);
    }
    if (m_spies.size() - nBefore < size_t(qMax(1, names.size())))
        qWarning() << "SignalLog:" << pSender << "lacks a signal of" << names;
}

QString SignalLog::take()
{
    return std::exchange(m_entries, {}).join(' ');
}

void SignalLog::collect()
{
    // The slot is not told which signal fired; a spy that is not empty shows it.
    for (const auto &pSpy : m_spies) {
        if (pSpy->isEmpty())
            continue;
        QStringList arguments;
        for (const QVariant &value : pSpy->takeFirst())
            arguments << describe(value);
        const QString strName = pSpy->signal().left(pSpy->signal().indexOf('('));
        m_entries << (arguments.isEmpty() ? strName : strName + '(' + arguments.join(',') + ')');
    }
}

} // namespace support
