#include "client/shell/Client.h"

#include "client/config/AppConfigurationManager.h"
#include "client/config/FeatureFlagsManager.h"
#include "client/config/JsonFileFeatureFlagsReader.h"

#include <memory>

namespace corvane {

namespace {
Client *g_client = nullptr;
}

Client::Client(QObject *parent)
    : QObject(parent)
    , m_featureFlagsManager(new FeatureFlagsManager(
          std::make_unique<JsonFileFeatureFlagsReader>(AppConfigurationManager::instance()->featureFlagFile()), this))
{
    if (!g_client)
        g_client = this;
}

Client::~Client()
{
    if (g_client == this)
        g_client = nullptr;
}

Client *Client::instance()
{
    return g_client;
}

} // namespace corvane
