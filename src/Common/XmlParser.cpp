#include <vorel/Common/XmlAttribute.h>
#include <vorel/Common/XmlElement.h>
#include <vorel/Common/XmlParser.h>
#include <vorel/Common/XmlTree.h>

#include <QDebug>
#include <QFile>
#include <QXmlStreamReader>

namespace {

constexpr int kUsualDepth = 64;

} // namespace

XmlParser::XmlParser(QObject *parent)
    : QObject(parent)
    , m_pTree(new XmlTree(this))
{}

// The tree goes with the QObject children, after the elements that its root may still point to.
XmlParser::~XmlParser() = default;

XmlTree *XmlParser::xmlTree() const
{
    return m_pTree;
}

XmlTree *XmlParser::read(const QString &strFile)
{
    QFile file(strFile);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << "Unable to read XML file:" << file.errorString();
        return nullptr;
    }
    QXmlStreamReader reader(&file);
    return parse(reader);
}

XmlTree *XmlParser::readContent(const QString &strXml)
{
    QXmlStreamReader reader(strXml);
    return parse(reader);
}

template <typename Made, typename... Arguments>
Made *XmlParser::make(Arguments &&...arguments)
{
    auto pMade = std::make_unique<Made>(std::forward<Arguments>(arguments)...);
    Made *pResult = pMade.get();
    m_made.push_back(std::move(pMade));
    return pResult;
}

XmlTree *XmlParser::parse(QXmlStreamReader &reader)
{
    // The open elements, by depth.
    std::vector<XmlElement *> open;
    open.reserve(kUsualDepth);
    XmlElement *pCurrent = nullptr;

    while (!reader.atEnd() && !reader.hasError()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            // Elements get no parent element; callers walk the tree downwards only.
            pCurrent = make<XmlElement>(nullptr, reader.name().toString(), nullptr);
            QList<XmlAttribute *> attributes;
            const QXmlStreamAttributes readAttributes = reader.attributes();
            for (const QXmlStreamAttribute &attribute : readAttributes)
                attributes.append(
                    make<XmlAttribute>(pCurrent, attribute.name().toString(), attribute.value().toString(), nullptr));
            pCurrent->setAttributes(attributes);
            if (open.empty())
                m_pTree->setRoot(pCurrent);
            else
                open.back()->addChild(pCurrent);
            open.push_back(pCurrent);
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!open.empty())
                open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            if (pCurrent && !reader.isWhitespace())
                pCurrent->setValue(reader.text().toString());
            break;
        default:
            break;
        }
    }

    if (reader.hasError()) {
        qDebug().noquote() << "XML error:" << reader.errorString();
        return nullptr;
    }
    return m_pTree;
}
