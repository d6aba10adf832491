import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brisko

// An action button of the main tool bar. Long texts wrap onto a second line
// and shrink rather than being cut off on a small tool bar.
Button {
    id: knopf
    topInset: 0
    bottomInset: 0
    leftPadding: 6
    rightPadding: 6
    // Room for a second line where a long text has to wrap.
    topPadding: 2
    bottomPadding: 2
    font.capitalization: Font.MixedCase
    font.pixelSize: Stil.basis
    // Enter presses it as Space does.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Accessible.name: knopf.text
    contentItem: Label {
        text: knopf.text
        font: knopf.font
        color: !knopf.enabled ? knopf.Material.hintTextColor
                              : knopf.highlighted ? Stil.aufDunkel : knopf.Material.foreground
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        fontSizeMode: Text.Fit
        minimumPixelSize: 8
        elide: Text.ElideNone
    }
}
