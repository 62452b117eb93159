#pragma once

#include "ZORMath.h"
#include "ZORModelDescription.h"

class PLMIOmbVirtualObjectDescriptor;
class ZORIPLMNavOccurrence;

/// The sections of a support, through each of which one route may pass. A support's reference answers it.
/// Sections count from 1, and any other number gives E_INVALIDARG. Geometry is in the reference's frame.
class ZOR_HOST_API ZORISptSupportDefinition : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORISptSupportDefinition);

  virtual int GetNumberOfSections() const = 0;
  /// Where a route enters the section.
  virtual HRESULT GetCenterPoint(int iSection, ZORMathPoint& oPoint) const = 0;
  /// Where it leaves.
  virtual HRESULT GetSecondPoint(int iSection, ZORMathPoint& oPoint) const = 0;
  virtual HRESULT GetDirection(int iSection, ZORMathVector& oDirection) const = 0;
  /// The plane feature on which the section rests. E_FAIL when it has none.
  virtual HRESULT GetBasePlane(int iSection, ZOROmxSR<ZORBaseUnknown>& osrPlane) const = 0;
  /// The section's axis system, which a port publishes.
  virtual HRESULT GetGeometry(int iSection, ZOROmxSR<ZORBaseUnknown>& osrGeometry) const = 0;

  /// The publication of the section's entry: of a point for a retainer, else of the axis system.
  virtual HRESULT GetEntryElement(int iSection, ZOROmxSR<ZORBaseUnknown>& osrPublication) const = 0;
  /// The publication of a retainer's exit plane. S_FALSE for a standard support.
  virtual HRESULT GetExitElement(int iSection, ZOROmxSR<ZORBaseUnknown>& osrPublication) const = 0;

  /// The geometry that the entries publish, one element for each section.
  virtual ZORListValZORBaseUnknown_var ListElements() const = 0;
  /// The other geometry by which a route may hold on to that section; empty for an unknown one.
  virtual ZORListValZORBaseUnknown_var ListElementGroup(int iSection) const = 0;
};

using ZORISptSupportDefinition_var = ZOROmxQIPtr<ZORISptSupportDefinition>;

/// A support in context: only the instances and occurrences of supports answer it.
class ZOR_HOST_API ZORISptSupportDefinitionOcc : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORISptSupportDefinitionOcc);

  virtual HRESULT GetDefinition(ZOROmxSR<ZORISptSupportDefinition>& osrDefinition) const = 0;
};

using ZORISptSupportDefinitionOcc_var = ZOROmxQIPtr<ZORISptSupportDefinitionOcc>;

struct ZORSptPointOptions {
  bool hideAxis = true;   ///< hides the imported axis system
  bool update = true;     ///< computes the points at once
  bool reverse = false;   ///< hands the exit out first
  double clearance = 0.0; ///< millimetres added to the section's width
};

class ZOR_HOST_API ZORISptSupportServices : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORISptSupportServices);

  /// Makes the two points of a route's passage through a section, in the part of the context's target: the entry on
  /// an import of the section's axis system, and the exit as its translation. Without an occurrence, the support is the
  /// one that its descriptor designates.
  virtual HRESULT CreatePassagePoints(int iSection, const ZORIPLMNavOccurrence* ipSupport,
                                      const PLMIOmbVirtualObjectDescriptor* ipVODSupport,
                                      const PLMIOmbVirtualObjectDescriptor* ipVODContext,
                                      const ZORSptPointOptions& iOptions,
                                      ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrVODEntry,
                                      ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrVODExit) = 0;
};

class ZOR_HOST_API ZORGetSupportServices {
public:
  static HRESULT GetSupportServices(ZOROmxSR<ZORISptSupportServices>& osrServices);
};

/// One section of a support, as its designer gives it. All its objects belong to the support.
struct ZORSptSection {
  ZORBaseUnknown_var axisSystem{}; ///< at the entry, its first axis towards the exit
  double width = 0.0;              ///< millimetres from the entry to the exit
  ZORBaseUnknown_var entry{};      ///< a publication
  ZORBaseUnknown_var exit{};       ///< a publication, for a retainer only
  ZORBaseUnknown_var basePlane{};  ///< optional
};

/// A section as the model's description writes it.
ZOR_HOST_API std::string ZORDescribe(const ZORSptSection& iSection, const ZORModelDescription::Writer& iWriter);

/// Makes a reference a support, with these sections.
ZOR_HOST_API void ZORSptDefineSupport(const ZORBaseUnknown* ipReference, const ZORList<ZORSptSection>& ilSections);
