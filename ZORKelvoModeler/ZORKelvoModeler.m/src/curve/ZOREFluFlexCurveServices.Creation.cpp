/*
 * Makes new flexible curve features and copies existing ones. Both paths instantiate the same
 * catalog startup in a container and set build algorithm 1 on the result. A copy then takes over
 * the source's build method, its points and directions, and its accuracy, flex index, temperature
 * and pressure, in that order, and is updated last. Copying stops at the first step that fails.
 */
#include "ZOREFluFlexCurveServices.h"

#include "ZORIGSMSpline.h"
#include "ZORIKpxParmFactory.h"
#include "ZORMfAlgoConfigServices.h"
#include "ZORMfErrUpdate.h"
#include "ZOROsmSUHandler.h"
#include "ZORYraGeometryServices.h"

#include <array>

using namespace ZORFlexCurveNames;

namespace {

// The instance is first held as a plain object, then queried for the spec object interface. The
// reference from that query passes to the caller through opCurve.
HRESULT Instantiate(const ZORIContainer* ipContainer, ZORISpecObject*& opCurve)
{
  ZORBaseUnknown_var spFeature;
  ZOR_TRY(ZOROsmSUHandler(Startup, Catalog).Instanciate(spFeature, ipContainer));
  return ZORQuery(spFeature, ZORISpecObject::ClassId(), reinterpret_cast<void**>(&opCurve));
}

/// Gives one spline free points and directions that stand where those of another do.
class SplineCopier {
public:
  SplineCopier(ZORIFluFlexCurveServices& ioServices, const ZORISpecObject& iSource, ZORISpecObject& ioCopy)
      : m_services(ioServices), m_spSource(&iSource), m_spCopy(&ioCopy), m_spParameters(ioCopy.GetFeatContainer()),
        m_spShapes(ioCopy.GetFeatContainer())
  {}

  // Positions count from 1. Each point is added before its direction is set, because SetDirection
  // addresses the copy's point by position. Adding them in ascending order keeps the positions of
  // both splines equal.
  bool Run()
  {
    int size = 0;
    if (!m_spSource || !m_spCopy || !m_spParameters || !m_spShapes || FAILED(m_spSource->GetSize(size))) return false;
    for (int position = 1; position <= size; ++position)
      if (!m_CopyPoint(position) || !m_CopyDirection(position)) return false;
    return true;
  }

private:
  std::array<ZORIKpxParm_var, 3> m_CreateLengths(const ZORMathCoordinates& iMillimetres) const
  {
    // Lengths are created in metres while the geometry is in millimetres, so a coordinate of 250
    // becomes 0.25. Direction components go through the same division, which is harmless because
    // scaling all three alike keeps the direction.
    return {m_spParameters->CreateLength("X", iMillimetres.GetX() / ZORMillimetresPerMetre),
            m_spParameters->CreateLength("Y", iMillimetres.GetY() / ZORMillimetresPerMetre),
            m_spParameters->CreateLength("Z", iMillimetres.GetZ() / ZORMillimetresPerMetre)};
  }

  bool m_CopyPoint(int iPosition)
  {
    ZORISpecObject_var spOriginal;
    ZORMathPoint place;
    m_spSource->GetPoint(iPosition, spOriginal);
    if (FAILED(ZORYraGeometryServices::GetMathPoint(spOriginal, place))) return false;

    const auto [spX, spY, spZ] = m_CreateLengths(place);
    const ZORISpecObject_var spPoint = m_spShapes->CreatePoint(spX, spY, spZ);
    // A factory result that is not a point ends the copy before anything is added to the spline.
    if (!ZORAnswers<ZORIGSMPoint>(spPoint)) return false;
    m_services.SetFlexPointAttr(spPoint, "LocalSlack", 0.0);
    spPoint->Update();
    return SUCCEEDED(m_spCopy->Add(spPoint));
  }

  bool m_CopyDirection(int iPosition)
  {
    ZORIGSMDirection_var spOriginal;
    // A point without a direction is normal and counts as copied; the copy is then left free there
    // too.
    if (FAILED(m_spSource->GetDirection(iPosition, spOriginal)) || !spOriginal) return true;
    ZORMathVector components;
    if (FAILED(spOriginal->GetCoordinates(components))) return false;

    const auto [spX, spY, spZ] = m_CreateLengths(components);
    if (FAILED(m_spCopy->SetDirection(iPosition, m_spShapes->CreateDirection(spX, spY, spZ)))) return false;
    // The sense stays 1 when GetSense writes nothing, so the direction is inverted only on an
    // explicit -1.
    int sense = 1;
    m_spSource->GetSense(iPosition, sense);
    return sense != -1 || SUCCEEDED(m_spCopy->InvertDirection(iPosition));
  }

  ZORIFluFlexCurveServices& m_services;
  ZORIGSMSpline_var m_spSource;
  ZORIGSMSpline_var m_spCopy;
  ZORIKpxParmFactory_var m_spParameters;
  ZORIGSMFactory_var m_spShapes;
};

/// The copy's input is what the source computed.
bool CopyBuildMethod(ZORIFluFlexCurveServices& ioServices, const ZORISpecObject* ipSource, ZORISpecObject* ipCopy)
{
  ZORUnicodeString uMethod;
  double slack = 0.0;
  double length = 0.0;
  double radius = 0.0;
  if (FAILED(ioServices.GetFlexCurveOutput(ipSource, uMethod, slack, length, radius))) return false;

  // The value carries the quantity that the method prescribes. With the slack method, a computed
  // slack of 0.02 and a radius of 0.1, the copy gets 0.02 as slack and 0.1 as minimum bend radius.
  // For another method the value stays 0 and SetFlexCurveData does not use it.
  double value = 0.0;
  if (uMethod == BendMethod) value = radius;
  if (uMethod == SlackMethod) value = slack;
  if (uMethod == LengthMethod) value = length;
  return SUCCEEDED(ioServices.SetFlexCurveData(ipCopy, uMethod, value, radius));
}

bool CopyLegacyData(ZORIFluFlexCurveServices& ioServices, const ZORISpecObject* ipSource, ZORISpecObject* ipCopy)
{
  int accuracy = 0;
  int flexIndex = 0;
  double temperature = 0.0;
  double pressure = 0.0;
  return SUCCEEDED(ioServices.GetQ9FLEXCurveData(ipSource, accuracy, flexIndex, temperature, pressure)) &&
         SUCCEEDED(ioServices.SetQ9FLEXCurveData(ipCopy, accuracy, flexIndex, temperature, pressure));
}

} // namespace

HRESULT ZOREFluFlexCurveServices::CreateFlexCurve(ZORIPrtPart* ipPart, ZORISpecObject*& opCurve)
{
  if (!ipPart) return E_INVALIDARG;
  opCurve = nullptr;
  const ZORISpecObject_var spPart = ipPart;
  const ZORIContainer_var spContainer = spPart ? spPart->GetFeatContainer() : nullptr;
  if (!spContainer) return E_FAIL;
  ZOR_TRY(Instantiate(spContainer, opCurve));

  if (const ZOROmxQIPtr<ZORIAlgorithmConfiguration> qiConfiguration = opCurve)
    qiConfiguration->StoreCurrentConfiguration();
  SetFlexCurveAttr(opCurve, BuildAlgorithm, 1);
  const ZORIGSMProceduralView_var spView = ZORIGSMSpline_var(opCurve);
  // A curve that offers no procedural view is still a success; otherwise the result of the
  // insertion is the result of the creation.
  return spView ? spView->InsertInProceduralView() : S_OK;
}

HRESULT ZOREFluFlexCurveServices::CopyFlexCurve(ZORISpecObject* ipSource, ZORISpecObject*& opCopy)
{
  opCopy = nullptr;
  const ZORIContainer_var spContainer = ipSource ? ipSource->GetFeatContainer() : nullptr;
  const ZOROmxQIPtr<ZORICatalogManager> qiCatalogs(spContainer);
  if (!qiCatalogs) return E_FAIL;
  const ZORBaseUnknown_var spCatalog = qiCatalogs->GetCatalog(Catalog); // held open while the copy is made
  if (FAILED(Instantiate(spContainer, opCopy))) return E_FAIL;

  // The copy gets algorithm 1 whatever algorithm the source uses.
  SetFlexCurveAttr(opCopy, BuildAlgorithm, 1);
  // The try block also covers the update of each copied point inside SplineCopier, so an update
  // error there becomes E_FAIL just like one from the final update.
  try {
    if (!CopyBuildMethod(*this, ipSource, opCopy) || !SplineCopier(*this, *ipSource, *opCopy).Run() ||
        !CopyLegacyData(*this, ipSource, opCopy))
      return E_FAIL;
    opCopy->Update();
  } catch (const ZORMfErrUpdate&) {
    return E_FAIL;
  }
  return S_OK;
}
