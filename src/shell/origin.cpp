#include "shell/origin.h"

#include <QStringList>

#include "core/app_config.h"

namespace ostrev {
namespace {

bool dev_server_enabled() {
#ifdef NDEBUG
  return false;
#else
  // Debug builds only: a release build always shows the embedded page.
  return qEnvironmentVariableIsSet("OSTREV_DEV_SERVER");
#endif
}

QString origin_of(const QUrl& url) {
  // QUrl drops default ports, as location.origin does.
  return url
      .adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
      .toString(QUrl::FullyEncoded);
}

}  // namespace

QUrl start_url() {
  return QUrl(
      QString::fromLatin1(dev_server_enabled() ? config::kDevServerUrl : config::kStartUrl));
}

QStringList own_origins() {
  QStringList origins{QString::fromLatin1(config::kOrigin)};
  if (dev_server_enabled()) origins << QString::fromLatin1(config::kDevServerOrigin);
  return origins;
}

bool is_own_origin(const QUrl& url) {
  return url.isValid() && own_origins().contains(origin_of(url));
}

}  // namespace ostrev
