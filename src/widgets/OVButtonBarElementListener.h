// What a button bar element reports to whoever listens: presses, text changes
// and changes of its optional flag. Listeners are not owned by the element.
#pragma once

#include <string>

class OVButtonBarElement;

class OVButtonBarElementListener {
public:
    virtual ~OVButtonBarElementListener() = default;

    virtual void buttonPressed(OVButtonBarElement* element) = 0;
    virtual void elementTextChanged(OVButtonBarElement* element, const std::string& text) = 0;
    virtual void elementOptionalStateChanged(OVButtonBarElement* element) = 0;
};
