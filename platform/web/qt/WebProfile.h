// What a control shares with the windows that its pages open: cache, cookies, options and served schemes.
#pragma once

#include <QPointer>
#include <QWebEngineProfile>
#include <QWidget>

#include <memory>

namespace qb {

class SchemeHandler;
struct InternetOptions;

/// It lives in memory only, so any number of programs can run at once and leave no page behind.
class WebProfile : public QWebEngineProfile {
public:
    static std::unique_ptr<WebProfile> Create();
    /// Every other page of the profile must be gone by now.
    ~WebProfile() override;

    static const std::vector<WebProfile*>& All();

    void Apply(const InternetOptions& options);
    const SchemeHandler& Handler() const { return *handler_; }

    /// The window is deleted when it is closed, or else with the profile.
    void Adopt(QWidget* window);

private:
    WebProfile();

    SchemeHandler* handler_;
    QList<QPointer<QWidget>> windows_;
};

} // namespace qb
