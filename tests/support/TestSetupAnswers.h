#pragma once
#include "model/EditSession.h"
#include <QObject>
#include <functional>
#include <string>

// The instrument's answers to the setup window as a test takes them, while it lives: it hears
// the session's answers beside whatever else does (the start-up's window, or nothing).
class TestSetupAnswers final {
public:
    explicit TestSetupAnswers(EditSession& session)
        : status_(QObject::connect(&session, &EditSession::SetupStatus,
                                   [this](const QString& text) {
                                       if (Status_)
                                           Status_(text.toStdString());
                                   })),
          onLine_(QObject::connect(&session, &EditSession::SetupOnLine, [this](const QString& text) {
              if (OnLine_)
                  OnLine_(text.toStdString());
          }))
    {
    }
    ~TestSetupAnswers()
    {
        QObject::disconnect(status_);
        QObject::disconnect(onLine_);
    }
    TestSetupAnswers(const TestSetupAnswers&) = delete;
    TestSetupAnswers& operator=(const TestSetupAnswers&) = delete;

    std::function<void(const std::string&)> Status_;
    std::function<void(const std::string&)> OnLine_;

private:
    QMetaObject::Connection status_;
    QMetaObject::Connection onLine_;
};
