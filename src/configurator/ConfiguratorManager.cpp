#include "configurator/ConfiguratorManager.h"
