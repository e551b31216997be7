/*
 * Draws a title bar from a form and passes the clicks on its five fixed buttons on as signals,
 * leaving the reaction to the host. Both constructors go through build, which sets up the form
 * before it touches a button. Setters change the form's widgets directly and then, except for the
 * icon, announce the new value.
 */
#include <vorel/Windows/BaseTitle.h>

#include "Windows/ShowAndEnable.h"
#include "ui_BaseTitle.h"

#include <vorel/Common/ShareTools.h>

namespace vorel {
namespace {

// addCustomButton() is a slot, so hosts may queue a call to it.
[[maybe_unused]] const int g_iButtonType = qRegisterMetaType<QAbstractButton *>("QAbstractButton*");

} // namespace

// Defined in this file alone, so the constructors and the destructor, which need the whole type,
// have to stay here too.
struct BaseTitle::Form : Ui::BaseTitle
{
};

BaseTitle::BaseTitle(bool appButton, bool optionButton, bool minButton, bool maxButton, bool closeButton,
                     QWidget *parent)
    : FancyTitle(parent)
    , m_pForm(std::make_unique<Form>())
{
    build(appButton, optionButton, minButton, maxButton, closeButton);
    // White title text comes with this constructor; the one that takes just a parent sets no
    // style.
    setStyleSheet("QLabel#labelTitle                 {                      color:#ffffff;                  }");
}

BaseTitle::BaseTitle(QWidget *parent)
    : FancyTitle(parent)
    , m_pForm(std::make_unique<Form>())
{
    build(true, true, true, true, true);
}

BaseTitle::~BaseTitle()
{
    ShareTools::clearLayout(m_pForm->m_hlayoutCustomButtons);
}

void BaseTitle::build(bool appButton, bool optionButton, bool minButton, bool maxButton, bool closeButton)
{
    m_pForm->setupUi(this);
    // Set without the public setters, so construction emits no change signals.
    detail::showAndEnable(m_pForm->btnApp, appButton);
    detail::showAndEnable(m_pForm->btnOption, optionButton);
    detail::showAndEnable(m_pForm->btnMin, minButton);
    detail::showAndEnable(m_pForm->btnMax, maxButton);
    detail::showAndEnable(m_pForm->btnClose, closeButton);

    connect(m_pForm->btnApp, &QToolButton::clicked, this, &BaseTitle::signalAppButtonClicked);
    connect(m_pForm->btnOption, &QToolButton::clicked, this, &BaseTitle::signalOptionButtonClicked);
    connect(m_pForm->btnMin, &QToolButton::clicked, this, &BaseTitle::signalMinButtonClicked);
    connect(m_pForm->btnMax, &QToolButton::clicked, this, &BaseTitle::signalMaxButtonClicked);
    connect(m_pForm->btnClose, &QToolButton::clicked, this, &BaseTitle::signalCloseButtonClicked);
}

bool BaseTitle::appButtonShow() const
{
    // The answer is read from the button, so no flag has to be kept in step with it.
    return detail::isShownAndEnabled(m_pForm->btnApp);
}

bool BaseTitle::optionButtonShow() const
{
    return detail::isShownAndEnabled(m_pForm->btnOption);
}

bool BaseTitle::minButtonShow() const
{
    return detail::isShownAndEnabled(m_pForm->btnMin);
}

bool BaseTitle::maxButtonShow() const
{
    return detail::isShownAndEnabled(m_pForm->btnMax);
}

bool BaseTitle::closeButtonShow() const
{
    return detail::isShownAndEnabled(m_pForm->btnClose);
}

QString BaseTitle::title() const
{
    return m_pForm->labelTitle->text();
}

void BaseTitle::setAppButtonShow(bool showIt)
{
    detail::showAndEnable(m_pForm->btnApp, showIt);
    // Emitted on each call, even when the state was the same before.
    emit signalAppButtonShowChanged(showIt);
}

void BaseTitle::setOptionButtonShow(bool showIt)
{
    detail::showAndEnable(m_pForm->btnOption, showIt);
    emit signalOptionButtonShowChanged(showIt);
}

void BaseTitle::setMinButtonShow(bool showIt)
{
    detail::showAndEnable(m_pForm->btnMin, showIt);
    emit signalMinButtonShowChanged(showIt);
}

void BaseTitle::setMaxButtonShow(bool showIt)
{
    detail::showAndEnable(m_pForm->btnMax, showIt);
    emit signalMaxButtonShowChanged(showIt);
}

void BaseTitle::setCloseButtonShow(bool showIt)
{
    detail::showAndEnable(m_pForm->btnClose, showIt);
    emit signalCloseButtonShowChanged(showIt);
}

void BaseTitle::addCustomButton(QAbstractButton *btn)
{
    // Null is ignored. Buttons line up in the order of the calls, and the layout makes them
    // children of the widget it manages.
    if (btn)
        m_pForm->m_hlayoutCustomButtons->addWidget(btn);
}

void BaseTitle::setTitle(QString title)
{
    m_pForm->labelTitle->setText(title);
    emit signalTitleChanged(title);
}

void BaseTitle::setTitleIcon(QIcon icon)
{
    // The icon sits on the app button, so hiding that button hides it too.
    m_pForm->btnApp->setIcon(icon);
}

} // namespace vorel
