#pragma once

#include "platform/outside_world.h"

#include <QStringList>
#include <QWidget>

#include <memory>

// A web view that records what it is asked to show instead of loading anything.
class FakeHtmlView : public ostrik::HtmlView
{
public:
    explicit FakeHtmlView(QWidget *parent, QStringList *log)
        : m_widget(new QWidget(parent))
        , m_log(log)
    {
    }
    QWidget *widget() override { return m_widget; }
    void load(const QString &url) override
    {
        m_url = url;
        m_log->push_back("load " + url);
    }
    void reload() override { m_log->push_back("reload " + m_url); }
    QString url() const override { return m_url; }

private:
    QWidget *m_widget;
    QStringList *m_log;
    QString m_url;
};

// Stands in for the browser, the network and web views while it lives: nothing
// leaves the test process, and every request is recorded.
class FakeOutsideWorld : public ostrik::OutsideWorld
{
public:
    FakeOutsideWorld() { ostrik::setOutsideWorld(this); }
    ~FakeOutsideWorld() override { ostrik::setOutsideWorld(nullptr); }
    FakeOutsideWorld(const FakeOutsideWorld &) = delete;
    FakeOutsideWorld &operator=(const FakeOutsideWorld &) = delete;

    QStringList opened; // addresses handed to the browser
    bool browserOpens = true;
    QStringList probed; // addresses probed
    int probeStatus = 200;
    QStringList pages; // what the web views were asked to do
    bool showsPages = true; // false: no web view can be made

    bool openInBrowser(const QString &url) override
    {
        opened.push_back(url);
        return browserOpens;
    }
    int probeHttpStatus(const QString &url) override
    {
        probed.push_back(url);
        return probeStatus;
    }
    std::unique_ptr<ostrik::HtmlView> createHtmlView(QWidget *parent) override
    {
        if (!showsPages)
            return nullptr;
        return std::make_unique<FakeHtmlView>(parent, &pages);
    }
};
