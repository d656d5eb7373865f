<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="zh_CN">
    <context>
        <name>AutoUpdate</name>
        <message>
            <source>Update    </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Free up storage on your iPhone and iPad, and erase private data for good.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No update is available.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vestrel Kadro_mac_wuol</source>
            <translation>Vestrel Kadro Pro</translation>
        </message>
    </context>
    <context>
        <name>CAbout</name>
        <message>
            <source>About</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vestrel Kadro_Mac_wuol</source>
            <translation>Vestrel Kadro Pro</translation>
        </message>
        <message>
            <source>Free up storage on your iPhone and iPad, and erase private data for good.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Version: </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vestrel builds tools that keep your devices tidy and your private data private: cleaning, erasing and managing iOS devices from your computer.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Copyright © Vestrel. All rights reserved.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Support:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Home:</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CDevConnectGuide</name>
        <message>
            <source>Check if iTunes could recognize your device. Make sure iTunes can recognize it first.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device Not Recognized</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unplug and re-plug in your device. Restart the program and connect again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Check the USB connection, try to connect to a different USB interface with your original USB cable.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CPhotoTimeCheckBar</name>
        <message>
            <source>photos</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>DevConnectNullView</name>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style="color:#484848;"&gt;Please Connect Your iOS Device to PC&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style="text-decoration: none; color:#484848;"&gt;Note:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style="text-decoration: none; color:#787878;"&gt;1. Enter passcode to unlock your device after you connect it to computer.&lt;br&gt;2. Please check the USB connection.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href="11"&gt;&lt;span style=" font-size:15pt; font-weight:100; text-decoration: none; color:#2990ff;"&gt;Is your iDevice not being recognized?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>DevConnectSucceedView</name>
        <message>
            <source>Release Space in One Click</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reclaim Space with Junk File Clean-up and Photo Compression.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Clear up Unused Apps</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Uninstall unused apps to free up more storage.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>DevConnectView</name>
        <message>
            <source>Connecting the device, please wait for a moment...</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>DeviceInfoWidget</name>
        <message>
            <source>Total</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Free</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Used</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>DeviceRestartView</name>
        <message>
            <source>The device is restarting, please wait...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connection timeout! Please disconnect your device and reconnect it. Then unlock your device and click "OK" to continue. </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Warning</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>EraseSafeConfirm</name>
        <message>
            <source>High</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Medium</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Low</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Security Level: %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>EraseTabPage</name>
        <message>
            <source>Free: %1 / Total: %2</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>EraseTipDialog</name>
        <message>
            <source>Please unlock your device. The program goes on once it is unlocked.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>You must enter your password to unlock your device before continuing with Vestrel Kadro_Mac_wuol.</source>
            <translation>You must enter your password to unlock your device before continuing with Vestrel Kadro Pro.</translation>
        </message>
    </context>
    <context>
        <name>KZEraseAllDataModel</name>
        <message>
            <source>Erase All Data</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>KZEraseDeletedFilesModel</name>
        <message>
            <source>Erase Deleted Files</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>KZEraseFragmentDataModel</name>
        <message>
            <source>Erase Private Fragments</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>KZErasePrivateDataModel</name>
        <message>
            <source>Erase Private Data</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>KZFeedback</name>
        <message>
            <source>Feedback</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please enter your email address.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please enter a valid email address.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Submitted successfully.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Failed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vestrel Kadro_mac_wuol</source>
            <translation>Vestrel Kadro Pro</translation>
        </message>
    </context>
    <context>
        <name>KZMessageBox</name>
        <message>
            <source>Vestrel Kadro_Mac_wuol</source>
            <translation>Vestrel Kadro Pro</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NO</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OK</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>KZOneKeyClearModel</name>
        <message>
            <source>1-Click Free Up Space</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>KZOneKeyHomeView</name>
        <message>
            <source>1-Click Free Up Space</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reclaim Space with Junk File Clean-up and Photo Compression.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>KZProgressBarGif</name>
        <message>
            <source>About %1 Minute(s)</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>KZStyleMsgBox2Label</name>
        <message>
            <source>KZStyleMsgBox2Label</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>image</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TextLabel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OK</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>KZStyleWidgetTitle</name>
        <message>
            <source>Vestrel Kadro_Mac_wuol</source>
            <translation>Vestrel Kadro Pro</translation>
        </message>
    </context>
    <context>
        <name>LanguageSelectView</name>
        <message>
            <source>Language</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The progam will restart to apply your changes. Please wait.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The language setting could not be saved, so the language stays as it is.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vestrel Kadro_Mac_wuol</source>
            <translation>Vestrel Kadro Pro</translation>
        </message>
    </context>
    <context>
        <name>MainView</name>
        <message>
            <source>Vestrel KadroPro_win_wuol</source>
            <translation>Vestrel Kadro Pro</translation>
        </message>
        <message>
            <source>Vestrel Kadro_Mac_wuol</source>
            <translation>Vestrel Kadro Pro</translation>
        </message>
        <message>
            <source>1-Click
 Free Up Space</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Erase All Data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Erase Deleted Files</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Erase Private Data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Erase Private Fragments</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>If you leave, the scanning result won't be saved. Are you sure you want to leave?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Warning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Yes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OK</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PostConnectDevTask error!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>warning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Notice</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please unlock your device and trust the connection, then click OK.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>(Note: If "Trust" option doesn't appear or it has been accepted but your device is not connected, please reconnect your device.)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The device cannot be recognized. Please disconnect it and connect it again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Don't start iTunes and sync files when running the program to avoid data overwriting.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please kindly note: The program can't be normally used without installing iTunes on your computer. Therefore, please download and install iTunes on your computer firstly to let the program run successfully.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>you should trust the device!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ok</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>slotConnToDev return value false!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vestrel Kadro Pro</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Close</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Minimize</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Feedback</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tools</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tutorial</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Contact Us</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Set Security Level</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Frequently Asked Questions</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Write a Product Review</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>View Facebook Fan Page</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Follow Us on Twitter</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Preferences</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Help</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Are you sure you want to exit the program?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A restore, erase or fill of the device is still running. The program closes by itself once it has ended.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>closing once the device operation has ended...</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Byte</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>KB</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>MB</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>GB</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>SafeLevelSettingDialog</name>
        <message>
            <source>Set Security Level</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>High: two passes over the free space</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Medium: one pass over the free space</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Low: no pass over the free space</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OK</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vestrel Kadro_Mac_wuol will totally overwrite your private data, ensuring the erased files are 100% unrecoverable.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vestrel Kadro Pro will totally overwrite your private data, ensuring the erased files are 100% unrecoverable.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>Ui_AutoUpdate</name>
        <message>
            <source>Checking for update now, please wait...  </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Update</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Close</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Ui_KZFeedback</name>
        <message>
            <source>Send us your comments or technical problems about %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>E-mail:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Enter your email address</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Content:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>If you have any comments or suggestions, please write directly to us.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Attach the log file (check the box to send automatically).</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Submit</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Ui_LanguageSelectView</name>
        <message>
            <source>Please select a language</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Notice</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OK</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
    </context>
</TS>