/*
 * Provides the life cycle services through a factory method that makes a new, stateless object at
 * each call. Its Delete passes the feature to ZORYraPartServices::RemovePartFeature and returns
 * that status unchanged.
 */
#include "ZORYraLifeCycleServices.h"

#include "ZORFault.h"
#include "ZORRegistration.h"
#include "ZORYraPartServices.h"

ZOR_AT_LOAD(ZORIYraLifeCycleServices::MetaObject() != nullptr);

namespace {

class LifeCycleServices : public ZORIYraLifeCycleServices {
public:
  HRESULT Delete(const ZORBaseUnknown* ipFeature) const override
  {
    return ZORYraPartServices::RemovePartFeature(ipFeature);
  }
};

} // namespace

HRESULT ZORYraServicesFactory::CreateZORIYraLifeCycleServices(ZOROmxSR<ZORIYraLifeCycleServices>& osrServices)
{
  ZOR_FAULT_POINT("ZORYraServicesFactory::CreateZORIYraLifeCycleServices");
  osrServices = ZORNew<LifeCycleServices>();
  return S_OK;
}
