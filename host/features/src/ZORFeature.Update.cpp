/*
 * Keeps each feature's result in step with its inputs. A change marks the feature and whatever
 * depends on it stale; an update later walks the other way, refreshing stale inputs before Build
 * computes the result. Build reads its inputs through the Required methods, which throw
 * ZORMfErrUpdate when an input is absent or of the wrong kind. Only a refresh that succeeds clears
 * the stale mark.
 */
#include "ZORFeature.h"

#include <algorithm>

namespace {

constexpr const char* updateCatalog = "ZORMfUpdate";

} // namespace

const ZORMsgKey<> ZORMfErrUpdate::Cycle{updateCatalog, "Cycle", "The feature depends on itself."};
const ZORMsgKey<> ZORMfErrUpdate::MissingInput{updateCatalog, "MissingInput", "An input is missing or was deleted."};
const ZORMsgKey<> ZORMfErrUpdate::WrongInput{updateCatalog, "WrongInput",
                                             "An input has no geometry of the kind that is needed."};
const ZORMsgKey<> ZORMfErrUpdate::OffCurve{updateCatalog, "OffCurve", "The point lies beyond an end of its curve."};
const ZORMsgKey<> ZORMfErrUpdate::Degenerate{updateCatalog, "Degenerate", "The inputs define no direction."};
const ZORMsgKey<> ZORMfErrUpdate::CurveNotBuilt{updateCatalog, "CurveNotBuilt",
                                                "No curve through the points has the asked length."};

void ZORFeature::MarkStale()
{
  // The dependents of a stale feature are stale, so the walk stops at the first that is.
  std::vector<ZORFeature*> pending{this};
  while (!pending.empty()) {
    ZORFeature* pFeature = pending.back();
    pending.pop_back();
    // With B and C both using A, and D using both, D is pushed twice but expanded once, because
    // the second exchange finds it stale. This also ends the walk on a cycle.
    if (!std::exchange(pFeature->m_bStale, true))
      pending.insert(pending.end(), pFeature->m_dependents.begin(), pFeature->m_dependents.end());
  }
}

void ZORFeature::SetUpToDate(bool ibUpToDate)
{
  // True has no effect, as only a successful m_Refresh may clear the mark.
  if (!ibUpToDate) MarkStale();
}

bool ZORFeature::IsUpToDate() const
{
  return !m_bStale && std::ranges::all_of(m_children, [](const auto& iChild) {
    return iChild.second->IsNull() || iChild.second->IsUpToDate();
  });
}

void ZORFeature::Update()
{
  // The children come after their father, and the first one that fails ends the update with its
  // exception.
  m_Refresh();
  for (const auto& srChild : Children()) srChild->Update();
}

bool ZORFeature::TryUpdate()
{
  try {
    m_Refresh();
    return true;
  } catch (const ZORMfErrUpdate&) {
    return false;
  }
}

void ZORFeature::m_Refresh()
{
  if (!m_bStale || IsNull()) return;
  // Reached again while its own inputs are still being refreshed, the feature must be among them.
  if (m_bUpdating) Fail(ZORMfErrUpdate::Cycle);

  // Clears the flag on every way out, exceptions included; otherwise the next update would report
  // a cycle that is not there.
  struct Updating {
    bool& flag;
    ~Updating() { flag = false; }
  } const updating{m_bUpdating = true};

  try {
    for (const ZORAttribute& attribute : m_attributes)
      for (const auto& srInput : attribute.inputs)
        if (srInput) srInput->m_Refresh();
    m_result = Build();
  } catch (const ZORMfErrUpdate& error) {
    // The error passes up through each waiting dependent, which keeps its own copy. The old result
    // and the stale mark stay, so the next update tries again.
    m_pError = std::make_unique<ZORMfErrUpdate>(error);
    throw;
  }
  m_srBody.Reset();
  m_pError.reset();
  m_bStale = false;
}

void ZORFeature::SetResult(ZORShape iResult)
{
  m_given.Set({std::move(iResult)}, [this] {
    m_result = m_given->shape.value_or(ZORShape());
    // The cached body was made from the former result.
    m_srBody.Reset();
    MarkStale();
  });
}

ZOROmxSR<ZORBody> ZORFeature::ResultBody() const
{
  // A wire is its own body. Bodies for lines and points are made on first request and kept until
  // the result changes; a plane gives null.
  if (const auto* pWire = std::get_if<ZOROmxSR<ZORBody>>(&m_result)) return *pWire;
  if (m_srBody || std::holds_alternative<ZORMathPlane>(m_result)) return m_srBody;

  if (const auto* pLine = std::get_if<ZORLineShape>(&m_result))
    m_srBody = ZORBody::CreateLine(pLine->line.PointAt(pLine->start), pLine->line.PointAt(pLine->end));
  else if (const auto point = ZORPointOf(m_result))
    m_srBody = ZORBody::CreatePoint(*point);
  return m_srBody;
}

void ZORFeature::Fail(const ZORMsgKey<>& iReason) const
{
  throw ZORMfErrUpdate(iReason, this);
}

const ZORFeature& ZORFeature::Required(std::string_view iName) const
{
  const ZORFeature* pInput = Input(iName);
  if (!pInput) Fail(ZORMfErrUpdate::MissingInput);
  return *pInput;
}

ZORMathPoint ZORFeature::RequiredPoint(std::string_view iName) const
{
  if (const auto point = ZORPointOf(Required(iName).Result())) return *point;
  Fail(ZORMfErrUpdate::WrongInput);
}

ZORMathDirection ZORFeature::RequiredDirection(std::string_view iName) const
{
  if (const auto direction = ZORDirectionOf(Required(iName).Result())) return *direction;
  Fail(ZORMfErrUpdate::WrongInput);
}

ZORMathPlane ZORFeature::RequiredPlane(std::string_view iName) const
{
  if (const auto plane = ZORPlaneOf(Required(iName).Result())) return *plane;
  Fail(ZORMfErrUpdate::WrongInput);
}
