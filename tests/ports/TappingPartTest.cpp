#include "PortsFixture.h"
#include "ZORIL3dPort.h"
#include "ZORIYraTappingPart.h"

namespace {

/// Port geometry that has a direction and nothing else.
class Arrow : public ZORIL3dPort {
public:
  explicit Arrow(const ZORMathVector& iDirection) : m_direction(iDirection) {}

  HRESULT GetDirection(const ZORBaseUnknown*, ZORMathVector& oDirection, ZORBaseUnknown_var&) const override
  {
    oDirection = m_direction;
    return S_OK;
  }
  HRESULT GetPortType(int&) const override { return E_FAIL; }
  HRESULT GetPoint(ZOROmxSR<ZORISpecObject>&) const override { return E_FAIL; }
  HRESULT GetAlignment(ZOROmxSR<ZORISpecObject>&) const override { return E_FAIL; }
  HRESULT IsAlignmentReversed() const override { return E_FAIL; }
  HRESULT GetOffsetElement(ZOROmxSR<ZORISpecObject>&) const override { return E_FAIL; }
  HRESULT HasOffsetElement() const override { return E_FAIL; }
  HRESULT GetPosition(const ZORBaseUnknown*, ZORMathPoint&, ZORBaseUnknown_var&) const override { return E_FAIL; }
  HRESULT GetUpDirection(const ZORBaseUnknown*, ZORMathVector&, ZORBaseUnknown_var&) const override { return E_FAIL; }

private:
  ZORMathVector m_direction;
};

using TappingPart = PortsFixture;

TEST_F(TappingPart, TheDirectionsOfThePortsDecide)
{
  const ZORMathVector left(-1, 0, 0), right(1, 0, 0), up(0, 0, 1);
  const struct {
    const char* name;
    std::vector<ZORMathVector> directed;
    int taps;
    bool tapping, multiLegged;
  } cases[] = {{"valve", {left, right}, 0, false, false},   {"elbow", {left, up}, 0, false, true},
               {"tee", {left, right, up}, 0, false, true},  {"tapped valve", {left, right}, 1, true, false},
               {"tapped elbow", {left, up}, 2, true, true}, {"all taps", {}, 3, false, false}};

  for (const auto& [name, directed, taps, tapping, multiLegged] : cases) {
    part = builder::Product(root, "Piping_Part", name);
    for (int i = 0; i < taps; ++i)
      builder::SetAttribute(AddPort("Tap" + ZORUnicodeString::FromNumber(i)), "V_Direction", "NoDirection");
    ZOROmxList<Arrow> lArrows;
    for (const ZORMathVector& direction : directed) {
      lArrows.Append(ZORNew<Arrow>(direction));
      builder::Port(part, "Piping_Part_Port", ZORUnicodeString::FromNumber(lArrows.Size()), lArrows.Last());
    }

    const ZOROmxQIPtr<ZORIYraTappingPart> qiPart(part);
    ZORBoolean bTapping = !tapping, bMultiLegged = !multiLegged;
    EXPECT_HR(qiPart->CheckIfTappingPart(bTapping), S_FALSE);
    EXPECT_OK(qiPart->CheckIfMultiLeggedPart(bMultiLegged));
    EXPECT_EQ(bTapping, tapping) << name;
    EXPECT_EQ(bMultiLegged, multiLegged) << name;
  }
}

TEST_F(TappingPart, WithoutPortsOrTheirGeometryTheAnswerIsLeftAlone)
{
  const ZOROmxQIPtr<ZORIYraTappingPart> qiPart(part);
  ZORBoolean bAnswer = 7;
  EXPECT_HR(qiPart->CheckIfMultiLeggedPart(bAnswer), E_FAIL);
  AddPort("A");
  AddPort("B");
  EXPECT_HR(qiPart->CheckIfMultiLeggedPart(bAnswer), E_FAIL);
  EXPECT_EQ(bAnswer, 7);
}

} // namespace
